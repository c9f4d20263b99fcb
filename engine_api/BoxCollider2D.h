#pragma once
// The switch of an interface element's touch area.
#include "engine_api/Component.h"

namespace kw {

// A touch area on a UI element (a licence card's ID line, its photo): while it is switched off
// the element catches no touch and its handlers hear nothing, so the touch goes to whatever lies
// behind; while on, the element takes touches over its rectangle as usual. An element without
// one is unaffected.
class BoxCollider2D : public Component {};

}  // namespace kw
