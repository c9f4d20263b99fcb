#pragma once
// A button: a tap (down and up on it) raises onClick.
#include "engine_api/Selectable.h"
#include "engine_api/UIEvent.h"

namespace kw {

class Button : public Selectable {
 public:
  UIEvent<> onClick;
  void OnPointerClick(const PointerEventData& e) override;
  // Same as a tap by the player (automation and keyboard shortcuts); nothing when it could not
  // be clicked.
  bool Press();
};

}  // namespace kw
