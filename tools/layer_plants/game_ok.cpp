// The control: ordinary game code compiles with the game include path, so the planted files
// fail for their include and not for a broken command.
#include "engine_api/World.h"
#include "frame/LevelStart.h"
#include "patrol/GameManager.h"

int main() { return 0; }
