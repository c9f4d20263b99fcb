#include "desktop/PostEffectTable.h"

#include "desktop/LookFile.h"

namespace kw::desktop {

bool PostEffectTable::LoadText(const std::string& jsonText, const std::string& source) {
  entries_.clear();
  const nlohmann::json doc = nlohmann::json::parse(jsonText, nullptr, false);
  const nlohmann::json* profiles = look_file::EntriesOf(doc, "profiles");
  if (doc.is_discarded() || !profiles) {
    error_ = source + ": expected an object with a \"profiles\" object";
    return false;
  }
  for (const auto& [name, look] : profiles->items()) {
    const std::string where = source + ": profiles." + name;
    if (!look.is_object()) {
      error_ = where + ": an entry is an object";
      return false;
    }
    PostEffectLook p;
    for (const auto& [field, value] : look.items()) {
      if (field != "tint") {
        error_ = where + "." + field + ": not a field of a profile (tint)";
        return false;
      }
      p.tint = look_file::ParseColour(value);
      if (!p.tint) {
        error_ = where + ".tint: a colour \"#RRGGBB\" or \"#RRGGBBAA\" is needed";
        return false;
      }
    }
    entries_.emplace(name, p);
  }
  error_.clear();
  return true;
}

PostEffectTable& PostEffectTable::Shipped() {
  return ShippedTable<PostEffectTable>("post_effects.json");
}

}  // namespace kw::desktop
