#pragma once
// What a finger does on the screen, as plain calls: the "click" and "pointer" commands answer
// through these, and the in-process bot calls them directly, so both touch the game only the way
// a player's finger would (through the input and UI layers, refused where a finger would be).
#include <string>

#include "engine_api/Math.h"

namespace kw {
class GameObject;
class World;
}  // namespace kw

namespace kw::automation {

class CommandContext;

enum class PointerMove { Down, Move, Up };

struct TapDone {
  std::string path;  // the element tapped
  Vec2 at{0, 0};     // where, in screen pixels
  long long ran = 0; // frames run (down, a frame, up, a frame)
};

// Why a finger could not tap `go` at its centre (inactive, not interactable, no area, covered),
// or "" when it could; `centre` gets the point.
std::string TapRefusal(World& world, GameObject& go, Vec2* centre);
// Taps `go` at its centre: down, one frame, up, one frame. Throws CommandError with the
// refusal when a finger could not.
TapDone Tap(CommandContext& c, GameObject& go);
// The finger down, moved or lifted at a screen point, then `frames` frames; the frames run.
long long Pointer(CommandContext& c, PointerMove move, Vec2 at, long long frames);
// The path of what a touch at `at` reaches (UI first, then colliders), or "" for nothing.
std::string PathUnder(World& world, Vec2 at);

}  // namespace kw::automation
