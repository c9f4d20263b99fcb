#pragma once
// A switch over a whole subtree of the interface: its fade, its controls, its touches.
#include "engine_api/Component.h"

namespace kw {

// Fades and blocks a subtree: alpha multiplies the graphics' alpha; with interactable off the
// controls below give no events; with blocksRaycasts off the subtree catches no touches.
class CanvasGroup : public Component {
 public:
  float alpha = 1.0f;
  bool interactable = true;
  bool blocksRaycasts = true;
};

}  // namespace kw
