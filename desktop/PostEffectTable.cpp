/*
 * Reads each member of the file's `profiles` into a look whose tint stays unset when absent, and
 * hands out one shared shipped table.
 */
#include "desktop/PostEffectTable.h"

namespace kw::desktop {

void PostEffectTable::Read(const ContentNode& root) {
  root.OnlyFields({"profiles"});
  for (const auto& [name, look] : root["profiles"].Members()) {
    look.OnlyFields({"tint"});
    PostEffectLook p;
    if (look.Has("tint")) p.tint = look["tint"].HexColour();
    entries_.emplace(name, p);
  }
}

PostEffectTable& PostEffectTable::Shipped() {
  return ShippedTable<PostEffectTable>("post_effects.json");
}

}  // namespace kw::desktop
