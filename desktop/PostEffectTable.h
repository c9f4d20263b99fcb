#pragma once
// The window's post-processing profiles: the tint each profile name lays over the 3D picture
// (its colour, and in its alpha how strong it is at the effect's full weight), read from
// assets/looks/post_effects.json by exact name and checked when it loads. A profile the table
// does not list gets the vignette alone.
#include <optional>
#include <string>

#include "desktop/NamedLooks.h"
#include "engine_api/Math.h"

namespace kw::desktop {

struct PostEffectLook {
  std::optional<Color> tint;  // none: no tint
};

class PostEffectTable : public NamedLooks<PostEffectLook> {
 public:
  // The table the game ships with (assets/looks/post_effects.json), loaded once.
  static PostEffectTable& Shipped();

 protected:
  void Read(const ContentNode& root) override;
};

}  // namespace kw::desktop
