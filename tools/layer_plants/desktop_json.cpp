// Planted: the window reading a look table with the JSON library instead of the content reader.
// Must not compile with the desktop include path.
#include <nlohmann/json.hpp>
