/*
 * Lays a camera's post effect over the finished 3D picture as plain ImGui rectangles. The first
 * enabled effect found in camera order wins, its weight scales the alpha of both tint and
 * vignette, and a missing profile drops the tint alone.
 */
#include "desktop/PostEffectLayer.h"

#include <algorithm>
#include <cmath>

#include "desktop/PostEffectTable.h"
#include "engine_api/Camera.h"
#include "engine_api/Effects.h"
#include "engine_api/GameObject.h"
#include "engine_api/World.h"
#include "imgui.h"

namespace kw::desktop {

bool PostEffectLayer::Draw(World& world, ImDrawList& list, float width, float height) {
  const PostProcess* effect = nullptr;
  for (Camera* cam : Camera::allCameras()) {
    for (PostProcess* p : cam->GetComponents<PostProcess>())
      if (p->enabled()) {
        effect = p;
        break;
      }
    if (effect) break;
  }
  if (!effect) return false;
  const float w = std::clamp(effect->weight, 0.0f, 1.0f);
  if (w <= 0) return false;
  // Only alpha carries the weight: the vignette's 0.38 at weight 0.5 gives 48 of 255.
  const auto a = [w](float v) { return static_cast<int>(std::lround(v * w * 255)); };
  const PostEffectLook* look = PostEffectTable::Shipped().Find(effect->profile);
  if (look && look->tint) {
    const Color& t = *look->tint;
    const auto c = [](float v) { return static_cast<int>(std::lround(v * 255)); };
    list.AddRectFilled(ImVec2(0, 0), ImVec2(width, height),
                       IM_COL32(c(t.r), c(t.g), c(t.b), a(t.a)));
  }
  // Vignette: four gradient bands darkening towards the edges.
  const ImU32 dark = IM_COL32(0, 0, 0, a(0.38f)), clear = IM_COL32(0, 0, 0, 0);
  const float bx = width * 0.18f, by = height * 0.22f;
  // Corner colours run clockwise from the upper left, so here the left edge is dark and the inner
  // edge clear. The bands overlap in the picture's corners, which darkens those twice.
  list.AddRectFilledMultiColor(ImVec2(0, 0), ImVec2(bx, height), dark, clear, clear, dark);
  list.AddRectFilledMultiColor(ImVec2(width - bx, 0), ImVec2(width, height), clear, dark, dark,
                               clear);
  list.AddRectFilledMultiColor(ImVec2(0, 0), ImVec2(width, by), dark, dark, clear, clear);
  list.AddRectFilledMultiColor(ImVec2(0, height - by), ImVec2(width, height), clear, clear, dark,
                               dark);
  return true;
}

}  // namespace kw::desktop
