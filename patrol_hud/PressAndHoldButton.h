#pragma once
// A button that reports the finger going down on it and coming up again (the race button is
// held, not tapped). A release is also reported when the button is hidden while held.
#include "engine_api/Component.h"
#include "engine_api/UI.h"

class PressAndHoldButton : public kw::Component {
 public:
  kw::UIEvent<> onPress;
  kw::UIEvent<> onRelease;

  bool held() const { return held_; }
  bool ReceivesPointerEvents() const override { return true; }
  void OnPointerDown(const kw::PointerEventData& e) override;
  void OnPointerUp(const kw::PointerEventData& e) override;
  void OnDisable() override;

 private:
  void Release();
  bool held_ = false;
};
