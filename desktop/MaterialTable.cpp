/*
 * Fills the material table from its parsed content, looks names up in the shipped table, and
 * blends the look found with a renderer's colour, alpha and emission.
 */
#include "desktop/MaterialTable.h"

#include <algorithm>

namespace kw::desktop {

void MaterialTable::Read(const ContentNode& root) {
  root.OnlyFields({"materials"});
  for (const auto& [name, look] : root["materials"].Members()) {
    look.OnlyFields({"color", "gloss", "glow"});
    MaterialLook m;
    m.known = true;
    const Color c = look["color"].HexColour();
    // The colour's alpha moves to `alpha`, where Resolve multiplies it; `color` itself stays at 1.
    m.color = {c.r, c.g, c.b, 1};
    m.alpha = c.a;
    // Gloss and glow are optional and keep their default of 0 when left out.
    if (look.Has("gloss")) m.gloss = look["gloss"].Share();
    if (look.Has("glow")) m.emission = look["glow"].Share();
    entries_.emplace(name, m);
  }
}

MaterialTable& MaterialTable::Shipped() { return ShippedTable<MaterialTable>("materials.json"); }

MaterialLook MaterialLook::Named(std::string_view name) {
  if (name.empty()) return {};
  if (const MaterialLook* m = MaterialTable::Shipped().Find(name)) return *m;
  return {};
}

MaterialLook MaterialLook::Resolve(std::string_view material, const Color& rendererColor,
                                   float rendererEmission) {
  MaterialLook m = Named(material);
  const bool defaultColour = rendererColor.r == 1 && rendererColor.g == 1 && rendererColor.b == 1;
  // An unlisted name takes the renderer's colour even when that is white.
  if (!m.known || !defaultColour) {
    m.color = {rendererColor.r, rendererColor.g, rendererColor.b, 1};
  }
  m.alpha *= rendererColor.a;
  m.emission = std::max(m.emission, std::clamp(rendererEmission, 0.0f, 1.0f));
  return m;
}

}  // namespace kw::desktop
