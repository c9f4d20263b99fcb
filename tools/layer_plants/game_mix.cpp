// Planted: game code mixing sound, which only a frontend does. Must not compile with the game
// include path.
#include "frontend/AudioMixer.h"
