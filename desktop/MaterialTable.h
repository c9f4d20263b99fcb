#pragma once
// The window's material table: every material name the scenes put on a renderer or a line, with
// its colour, gloss, glow and transparency, read from assets/looks/materials.json by exact name
// and checked when it loads (a colour that is not "#RRGGBB[AA]", a share outside 0..1 or an
// unknown field names the file, the entry and the field).
#include <string>

#include "desktop/NamedLooks.h"
#include "desktop/MaterialLook.h"

namespace kw::desktop {

class MaterialTable : public NamedLooks<MaterialLook> {
 public:
  // The table the game ships with (assets/looks/materials.json), loaded once.
  static MaterialTable& Shipped();

 protected:
  void Read(const ContentNode& root) override;
};

}  // namespace kw::desktop
