// Planted: a scene builder reading JSON itself instead of through the content reader. Must not
// compile with the scenes include path.
#include <nlohmann/json.hpp>
