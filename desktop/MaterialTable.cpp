#include "desktop/MaterialTable.h"

#include <algorithm>

#include "desktop/LookFile.h"

namespace kw::desktop {

bool MaterialTable::LoadText(const std::string& jsonText, const std::string& source) {
  entries_.clear();
  const nlohmann::json doc = nlohmann::json::parse(jsonText, nullptr, false);
  const nlohmann::json* materials = look_file::EntriesOf(doc, "materials");
  if (doc.is_discarded() || !materials) {
    error_ = source + ": expected an object with a \"materials\" object";
    return false;
  }
  for (const auto& [name, look] : materials->items()) {
    const std::string where = source + ": materials." + name;
    auto fail = [&](const std::string& field, const std::string& why) {
      error_ = where + "." + field + ": " + why;
      return false;
    };
    if (!look.is_object()) return fail("color", "an entry is an object");
    MaterialLook m;
    m.known = true;
    for (const auto& [field, value] : look.items()) {
      if (field == "color") {
        const auto c = look_file::ParseColour(value);
        if (!c) return fail(field, "a colour \"#RRGGBB\" or \"#RRGGBBAA\" is needed");
        m.color = {c->r, c->g, c->b, 1};
        m.alpha = c->a;
      } else if (field == "gloss" || field == "glow") {
        if (!value.is_number() || value.get<float>() < 0 || value.get<float>() > 1)
          return fail(field, "a share from 0 to 1 is needed");
        (field == "gloss" ? m.gloss : m.emission) = value.get<float>();
      } else {
        return fail(field, "not a field of a material (color, gloss, glow)");
      }
    }
    if (!look.contains("color")) return fail("color", "missing");
    entries_.emplace(name, m);
  }
  error_.clear();
  return true;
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
  if (!m.known || !defaultColour) {
    m.color = {rendererColor.r, rendererColor.g, rendererColor.b, 1};
  }
  m.alpha *= rendererColor.a;
  m.emission = std::max(m.emission, std::clamp(rendererEmission, 0.0f, 1.0f));
  return m;
}

}  // namespace kw::desktop
