/*
 * Works out where an element lies, from its anchors, pivot, size and scale, and converts that to
 * canvas, world and screen coordinates. FrameOf recurses up to the root and then composes frames
 * on the way back down; nothing is cached, so each query reflects the current fields. Canvas
 * coordinates grow upwards from the bottom-left, while the screen conversions for canvases not in
 * world space multiply by the scale factor and flip y.
 */
#include <algorithm>
#include <cmath>

#include "engine_api/Application.h"
#include "engine_api/Camera.h"
#include "engine_api/GameObject.h"
#include "engine_api/Transform.h"
#include "engine_api/UI.h"

namespace kw {

namespace {

// Maps an element's own coordinates (origin at its rectangle's bottom-left corner, canvas units,
// before its scale) to its root canvas's coordinates (origin at the canvas's bottom-left).
struct Frame {
  Vec2 origin{0, 0};
  Vec2 scale{1, 1};
  Vec2 size{0, 0};
  Canvas* canvas = nullptr;
};

Frame FrameOf(const RectTransform& rt) {
  RectTransform* parent = rt.parentRect();
  Canvas* own = rt.GetComponent<Canvas>();
  // The recursion ends at a root canvas or at an element with no rectangle above it; the latter
  // leaves the canvas null, which callers treat as a scale factor of 1.
  if (!parent || (own && own->isRootCanvas())) {
    Frame f;
    f.canvas = own && own->isRootCanvas() ? own : nullptr;
    if (f.canvas && f.canvas->renderMode == RenderMode::ScreenSpaceOverlay)
      f.size = f.canvas->CanvasSize();  // the screen, whatever the root's own numbers say
    else
      f.size = rt.sizeDelta;
    return f;
  }
  const Frame p = FrameOf(*parent);
  const Vec2 aMin = p.size * rt.anchorMin;
  const Vec2 aMax = p.size * rt.anchorMax;
  Frame f;
  f.canvas = p.canvas;
  // With the anchors together, sizeDelta is the whole size; with them apart, it is added to the
  // span between them.
  f.size = (aMax - aMin) + rt.sizeDelta;
  const Vec2 pivotPos = aMin + (aMax - aMin) * rt.pivot + rt.anchoredPosition;
  const Vec3 ls = rt.transform().localScale();
  const Vec2 s(ls.x, ls.y);
  f.scale = p.scale * s;
  // Scaling happens about the pivot. In a 200-wide unscaled parent, with anchors and pivot at 0.5,
  // sizeDelta 50, anchoredPosition 10 and scale 2, the pivot lies at 110 and the left edge at 110
  // - 2 * 50 * 0.5 = 60.
  f.origin = p.origin + p.scale * (pivotPos - s * f.size * rt.pivot);
  return f;
}

// Keeps overwriting the result while climbing, so the topmost canvas wins over nested ones.
Canvas* RootCanvasOf(const GameObject& go) {
  Canvas* found = nullptr;
  for (const Transform* t = &go.transform(); t; t = t->parent())
    if (auto* c = t->gameObject().GetComponent<Canvas>()) found = c;
  return found;
}

}  // namespace

RectTransform& RectTransform::Ensure(GameObject& go) {
  if (auto* rt = go.GetComponent<RectTransform>()) return *rt;
  return *go.AddComponent<RectTransform>();
}

void RectTransform::StretchToParent() {
  anchorMin = Vec2(0, 0);
  anchorMax = Vec2(1, 1);
  pivot = Vec2(0.5f, 0.5f);
  anchoredPosition = Vec2(0, 0);
  sizeDelta = Vec2(0, 0);
}

// Ancestors without a RectTransform are skipped, so their own scale and position play no part in
// the layout.
RectTransform* RectTransform::parentRect() const {
  for (Transform* t = transform().parent(); t; t = t->parent())
    if (auto* rt = t->gameObject().GetComponent<RectTransform>()) return rt;
  return nullptr;
}

Canvas* RectTransform::canvas() const {
  return RootCanvasOf(gameObject());
}

Vec2 RectTransform::rectSize() const {
  return FrameOf(*this).size;
}

Vec2 RectTransform::accumulatedScale() const {
  return FrameOf(*this).scale;
}

Rect RectTransform::CanvasRect() const {
  const Frame f = FrameOf(*this);
  const Vec2 sz = f.size * f.scale;
  Rect r{f.origin.x, f.origin.y, sz.x, sz.y};
  // A negative scale mirrors; the rectangle stays the same area.
  if (r.width < 0) {
    r.x += r.width;
    r.width = -r.width;
  }
  if (r.height < 0) {
    r.y += r.height;
    r.height = -r.height;
  }
  return r;
}

// Corners run bottom-left, top-left, top-right, bottom-right. Outside world space they are screen
// pixels with z 0.
void RectTransform::GetWorldCorners(Vec3 out[4]) const {
  const Rect r = CanvasRect();
  const Vec2 c[4] = {
      {r.x, r.y}, {r.x, r.y + r.height}, {r.x + r.width, r.y + r.height}, {r.x + r.width, r.y}};
  Canvas* cv = canvas();
  if (cv && cv->renderMode == RenderMode::WorldSpace) {
    const RectTransform* root = cv->GetComponent<RectTransform>();
    const Vec2 rootSize = root ? root->sizeDelta : Vec2(0);
    const Vec2 rootPivot = root ? root->pivot : Vec2(0.5f);
    for (int i = 0; i < 4; ++i) {
      // Canvas coordinates start at the root's corner but its transform is centred on its pivot,
      // hence the shift.
      const Vec2 local = c[i] - rootSize * rootPivot;
      out[i] = cv->transform().TransformPoint(Vec3(local.x, local.y, 0));
    }
    return;
  }
  const float sf = cv ? cv->ScaleFactor() : 1.0f;
  const float h = static_cast<float>(Screen::height());
  for (int i = 0; i < 4; ++i) out[i] = Vec3(c[i].x * sf, h - c[i].y * sf, 0);
}

Rect RectTransform::GetScreenRect() const {
  Canvas* cv = canvas();
  if (cv && cv->renderMode == RenderMode::WorldSpace) {
    Camera* cam = cv->worldCamera.Get();
    if (!cam) cam = Camera::main();
    if (!cam) return {};
    Vec3 corners[4];
    GetWorldCorners(corners);
    // Start inverted so that the first corner sets both bounds.
    Vec2 lo(1e30f), hi(-1e30f);
    for (auto& w : corners) {
      const Vec3 s = cam->WorldToScreenPoint(w);
      if (s.z <= 0) return {};  // behind the camera
      lo = glm::min(lo, Vec2(s.x, s.y));
      hi = glm::max(hi, Vec2(s.x, s.y));
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
  }
  const Rect r = CanvasRect();
  const float sf = cv ? cv->ScaleFactor() : 1.0f;
  const float h = static_cast<float>(Screen::height());
  // The rectangle's top edge in canvas units becomes its y here, as the flip makes y grow
  // downwards.
  return {r.x * sf, h - (r.y + r.height) * sf, r.width * sf, r.height * sf};
}

Vec2 RectTransform::ScreenPosition() const {
  const Frame f = FrameOf(*this);
  const Vec2 pivotCanvas = f.origin + f.scale * f.size * pivot;
  Canvas* cv = f.canvas;
  if (cv && cv->renderMode == RenderMode::WorldSpace) {
    const Rect r = GetScreenRect();
    return r.center();
  }
  const float sf = cv ? cv->ScaleFactor() : 1.0f;
  return {pivotCanvas.x * sf, static_cast<float>(Screen::height()) - pivotCanvas.y * sf};
}

void RectTransform::SetScreenPosition(const Vec2& screenPoint) {
  Canvas* cv = canvas();
  if (cv && cv->renderMode == RenderMode::WorldSpace) return;  // placed in the world instead
  const Vec2 now = ScreenPosition();
  const float sf = cv ? cv->ScaleFactor() : 1.0f;
  RectTransform* parent = parentRect();
  // The offset is applied inside the parent, so the parent's scale is divided out and the
  // element's own is not. At scale factor 2 and parent scale 1, moving 30 pixels right and 10 down
  // adds (15, -5). An axis scaled to zero stays put.
  const Vec2 ps = parent ? FrameOf(*parent).scale : Vec2(1);
  const Vec2 d = screenPoint - now;
  const Vec2 units(ps.x != 0 ? d.x / (sf * ps.x) : 0.0f, ps.y != 0 ? -d.y / (sf * ps.y) : 0.0f);
  anchoredPosition += units;
}

}  // namespace kw
