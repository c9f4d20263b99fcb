#pragma once
// The interface's icons drawn as vector shapes with ImGui draw lists: coin (a gold disc with a $),
// five-pointed stars filled or empty, a pointing hand, lock, tick, cross, play and pause marks,
// a siren, a megaphone, a car, and a few symbols taken from the icon font (gear, arrows,
// notes). Icons with colours of their own (coin, stars, hand) multiply them by `tint`; the
// others are drawn in `ink`.
#include "desktop/SpriteStyle.h"
#include "imgui.h"

namespace kw::desktop {

class FontBank;

class IconPainter {
 public:
  explicit IconPainter(const FontBank& fonts) : fonts_(fonts) {}
  // Draws `icon` in the square of side `size` centred on `centre`.
  void Paint(ImDrawList& list, SpriteIcon icon, ImVec2 centre, float size, const Color& ink,
             const Color& tint) const;
  // Whether the icon carries its own colours (drawn the same on any backing).
  static bool Coloured(SpriteIcon icon);

 private:
  void Glyph(ImDrawList& list, const char* utf8, ImVec2 centre, float size, ImU32 col) const;
  const FontBank& fonts_;
};

}  // namespace kw::desktop
