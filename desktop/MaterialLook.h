#pragma once
// How a named material of the scene looks in the low-poly renderer: base colour, gloss, glow and
// transparency, from the window's material table (assets/looks/materials.json, see
// MaterialTable). A renderer left at its white default colour takes the material's colour; a
// colour set by the scene wins over it, so one "Glass" serves every car's tint.
#include <string_view>

#include "engine_api/Math.h"

namespace kw::desktop {

struct MaterialLook {
  Color color = Color::White();
  float gloss = 0.0f;     // 0 matte .. 1 shiny (a soft highlight)
  float emission = 0.0f;  // 0 lit .. 1 unlit full colour
  float alpha = 1.0f;     // below 1 draws in the transparent pass
  bool known = false;     // the table lists the name

  // The shipped table's look for an exact name; names it lacks give a plain white matte look.
  static MaterialLook Named(std::string_view name);
  // The final look of a renderer: material and renderer colour and emission combined.
  static MaterialLook Resolve(std::string_view material, const Color& rendererColor,
                              float rendererEmission);
};

}  // namespace kw::desktop
