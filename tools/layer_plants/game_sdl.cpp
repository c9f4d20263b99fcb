// Planted: game code including the window library. Must not compile with the game include path.
#include <SDL2/SDL.h>
