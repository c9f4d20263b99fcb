#pragma once
// Where an interface element sits: its rectangle inside its parent's (anchors, pivot, anchored
// position, size delta; engine_api/UI.h explains the layout), and its rectangle on screen, the
// one the frontend draws and a touch hits.
#include "engine_api/Component.h"
#include "engine_api/Math.h"
#include "engine_api/Rect.h"

namespace kw {

class Canvas;
class GameObject;

class RectTransform : public Component {
 public:
  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  Vec2 anchoredPosition{0, 0};
  Vec2 sizeDelta{100, 100};

  // The RectTransform of an object, added when missing.
  static RectTransform& Ensure(GameObject& go);
  // Stretch over the whole parent (anchors 0..1, no size delta, centred pivot).
  void StretchToParent();

  RectTransform* parentRect() const;  // nearest ancestor's, or null at a canvas root
  Canvas* canvas() const;             // the root canvas this element draws on, or null
  // Own size in canvas units (before local scale).
  Vec2 rectSize() const;
  // Bottom-left corner and size in the canvas's own units (y up), local scales applied.
  Rect CanvasRect() const;
  // The on-screen rectangle in pixels (top left origin). Empty when scaled to zero or when the
  // canvas is behind the camera. Hit tests and the drawer both use this.
  Rect GetScreenRect() const;
  // World-space corners (bottom left, top left, top right, bottom right): for world-space
  // canvases in the 3D world; for screen-space ones in screen pixels with z = 0.
  void GetWorldCorners(Vec3 out[4]) const;
  // Moves the pivot to a screen point (pixels) by changing the anchored position.
  void SetScreenPosition(const Vec2& screenPoint);
  Vec2 ScreenPosition() const;  // the pivot on screen
  // The element's own scale multiplied by every ancestor's within its canvas.
  Vec2 accumulatedScale() const;
};

}  // namespace kw
