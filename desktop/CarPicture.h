#pragma once
// The car pictures of the interface (garage cards, the car offer at level end): the car seen from
// the side, drawn from the same outline numbers as its 3D body (ProfileOf), so a card shows the
// car it sells. Police cars get their livery band, the word POLICE and a light bar.
#include "desktop/SpriteStyle.h"
#include "engine_api/UI.h"

struct ImDrawList;

namespace kw::desktop {

class FontBank;

void DrawCarPicture(ImDrawList& list, const FontBank& fonts, const SpriteStyle& style, const Rect& r,
                    float alpha);

}  // namespace kw::desktop
