// Planted: game code reaching into the engine. Must not compile with the game include path.
#include "engine/WorldImpl.h"
