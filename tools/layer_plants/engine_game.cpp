// Planted: the engine including game code. Must not compile with the engine include path.
#include "patrol/GameManager.h"
