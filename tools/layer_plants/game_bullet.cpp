// Planted: game code including the physics library. Must not compile with the game include path.
#include <btBulletDynamicsCommon.h>
