// Planted: the window reaching into the engine. Must not compile with the desktop include path.
#include "engine/WorldImpl.h"
