#pragma once
// The look of a named sprite: the game's content names sprites ("Button", "Coin",
// "PatrolCarPic0") rather than shipping images, and the window's sprite table
// (assets/looks/sprites.json, keyed by exact names, see SpriteTable) gives each name a shape, an
// optional icon drawn as a vector shape, a badge colour and an optional picture. A name the table
// does not list has no look (`known` false): the drawer reports it by name once and draws the
// image's plain colour.
#include <cstdint>
#include <string>
#include <string_view>

#include "engine_api/Math.h"

namespace kw::desktop {

// Rect: plain rectangle. Rounded: corners by `cornerShare`. Circle: round (a pill when not
// square). Pill: ends fully round. Card: the interface's one panel style (rounded by a fixed
// share of the screen, lighter edge, soft drop shadow). Needle: a pointer tapering from its base
// to its tip. None: no backing, only the icon or picture.
enum class SpriteShape { None, Rect, Rounded, Circle, Pill, Card, Needle };

// Icons drawn as shapes (coin, stars, hand, lock, tick, cross, ...) or, for a few symbols, as a
// glyph of the icon font.
enum class SpriteIcon {
  None, Coin, Star, StarEmpty, Hand, Lock, Tick, Cross, Play, Pause, Gear, Retry, Music, Sound,
  Warning, Home, Info, Heart, ArrowLeft, ArrowRight, ArrowUp, ArrowDown, Question, Siren,
  Megaphone, Gun, Knife, Car, Sparkle, Wifi
};

// A picture filling the shape: a head-and-shoulders bust for portraits, a car seen from the side
// drawn from the car model's own outline.
enum class SpritePicture { None, Bust, Car };

struct SpriteStyle {
  bool known = false;           // the table lists the name
  SpriteShape shape = SpriteShape::Rect;
  float cornerShare = 0.0f;     // corner radius as a share of the shorter side (Rounded)
  bool bevel = false;           // a darker lower edge, the look of a pressable button
  bool border = false;          // a thin lighter rim
  SpriteIcon icon = SpriteIcon::None;
  float iconShare = 0.62f;      // icon size as a share of the shorter side
  Color badge = Color::White(); // colour used when the image's own colour is left white
  bool hasBadge = false;
  SpritePicture picture = SpritePicture::None;
  std::string model;            // car pictures: the model whose outline is drawn
  Color paint = Color::White(); // car pictures: body colour
  Color band{0.1f, 0.16f, 0.4f, 1}; // police car pictures: livery band
  // Picks a portrait's colours and features; the same name always gives the same look.
  std::uint32_t variant = 0;

  // The shipped table's look for a name (unknown names: `known` false, a plain rectangle).
  static SpriteStyle For(std::string_view spriteName);
};

}  // namespace kw::desktop
