#pragma once
// The window's sprite table: every sprite name the content uses, with its look, read from
// assets/looks/sprites.json by exact name and checked when it loads. An entry with an unknown
// shape, icon or picture, a colour that is not "#RRGGBB[AA]", a misspelt field, or a car picture
// naming a model the model table lacks, fails the load with a message naming the file, the entry
// and the field.
// Renaming a sprite in a builder therefore fails the look tests instead of changing its look.
#include <string>

#include "desktop/NamedLooks.h"
#include "desktop/SpriteStyle.h"

namespace kw::desktop {

class SpriteTable : public NamedLooks<SpriteStyle> {
 public:
  // The table the game ships with (assets/looks/sprites.json), loaded once.
  static SpriteTable& Shipped();

 protected:
  void Read(const ContentNode& root) override;
};

}  // namespace kw::desktop
