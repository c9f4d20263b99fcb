#pragma once
// A switch a tap turns on and off (the settings' vsync switch).
#include "engine_api/Graphic.h"
#include "engine_api/Object.h"
#include "engine_api/Selectable.h"
#include "engine_api/UIEvent.h"

namespace kw {

class Toggle : public Selectable {
 public:
  Ref<Graphic> graphic;  // shown while on
  UIEvent<bool> onValueChanged;

  bool isOn() const { return isOn_; }
  void SetIsOn(bool on);
  void SetIsOnWithoutNotify(bool on);
  void OnPointerClick(const PointerEventData& e) override;

 private:
  void Set(bool on, bool notify);
  bool isOn_ = true;
};

}  // namespace kw
