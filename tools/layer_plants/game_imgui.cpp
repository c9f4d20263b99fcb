// Planted: game code including the UI library. Must not compile with the game include path.
#include <imgui/imgui.h>
