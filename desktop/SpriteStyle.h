#pragma once
// The built-in look of a named sprite: the game's content names sprites ("Panel_Rounded",
// "SettingsIcon", "CoinBadge") rather than shipping images, and the drawer turns each name into
// a shape, an optional icon glyph and a badge colour. Matching is by words in the name, so new
// content gets a sensible look without a table entry.
#include <cstdint>
#include <string>
#include <string_view>

#include "engine_api/Math.h"

namespace kw::desktop {

enum class SpriteShape { Rect, Rounded, Circle, Pill };

// A small picture drawn inside the shape: a head-and-shoulders bust for portraits, a car side
// view for car pictures.
enum class SpritePicture { None, Bust, Car };

struct SpriteStyle {
  SpriteShape shape = SpriteShape::Rect;
  float cornerShare = 0.0f;     // corner radius as a share of the shorter side (Rounded)
  std::string glyph;            // UTF-8 icon drawn in the middle; empty = none
  Color badge = Color::White(); // colour used when the image's own colour is left white
  bool hasBadge = false;
  bool bevel = false;           // a darker lower edge, the look of a pressable button
  bool border = false;          // a thin lighter rim (panels, frames)
  // An icon sprite ("SettingsIcon", "Star"): only the glyph is drawn, in the image's colour.
  bool glyphOnly = false;
  SpritePicture picture = SpritePicture::None;
  // Picks the picture's colours and features; the same name always gives the same look.
  std::uint32_t variant = 0;

  static SpriteStyle For(std::string_view spriteName);
};

}  // namespace kw::desktop
