// Planted: game code including the GL headers. Must not compile with the game include path.
#include <GL/gl.h>
