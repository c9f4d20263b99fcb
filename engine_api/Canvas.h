#pragma once
// The root of an interface tree: on the screen (scaled from a reference resolution) or in the
// 3D world, and its place in the draw order.
#include "engine_api/Component.h"
#include "engine_api/Math.h"
#include "engine_api/Object.h"

namespace kw {

class Camera;

enum class RenderMode { ScreenSpaceOverlay, WorldSpace };

// Root of a UI tree. Root canvases draw in sortingOrder (higher on top), then creation order;
// inside a canvas, later siblings draw over earlier ones.
class Canvas : public Component {
 public:
  RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
  int sortingOrder = 0;
  // Screen-space scaling. A zero reference resolution keeps 1 canvas unit = scaleFactor pixels.
  Vec2 referenceResolution{1080, 1920};
  float matchWidthOrHeight = 0.5f;
  float scaleFactor = 1.0f;  // used when referenceResolution is zero
  // World-space canvases are hit through this camera (null: the main camera).
  Ref<Camera> worldCamera;

  bool isRootCanvas() const;
  // Pixels per canvas unit for screen-space canvases.
  float ScaleFactor() const;
  // The canvas rectangle in canvas units: the screen in canvas units for screen-space canvases,
  // the root RectTransform's size for world-space ones.
  Vec2 CanvasSize() const;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace kw
