#pragma once
// The look of a camera's post-processing (PostProcess component, on with its enabled flag): a
// soft vignette, and the tint the profile's entry in the post-effect table names (PostEffectTable,
// by exact name), laid over the 3D picture under the UI. Cheap enough for the software rasteriser.
struct ImDrawList;

namespace kw {
class World;
}

namespace kw::desktop {

class PostEffectLayer {
 public:
  // Draws the effect of the first active camera with an enabled PostProcess; false when none.
  static bool Draw(World& world, ImDrawList& list, float width, float height);
};

}  // namespace kw::desktop
