#pragma once
// The base of the interface controls (Button, Slider, Toggle): whether a finger can use it now,
// and the tint of its pressed and switched-off states.
#include "engine_api/Component.h"
#include "engine_api/Graphic.h"
#include "engine_api/Math.h"
#include "engine_api/Object.h"

namespace kw {


// Base of controls: interactable switch, the graphic that shows its state, the pressed state.
class Selectable : public Component {
 public:
  bool interactable = true;
  Ref<Graphic> targetGraphic;
  Color normalColor = Color::White();
  Color pressedColor{0.78f, 0.78f, 0.78f, 1};
  Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};

  // Interactable, active and enabled, and no CanvasGroup above switches it off.
  bool IsInteractable() const;
  bool isPressed() const { return pressed_; }
  // The tint the frontend applies to the target graphic.
  Color CurrentTint() const;

  bool ReceivesPointerEvents() const override { return true; }
  void OnPointerDown(const PointerEventData& e) override;
  void OnPointerUp(const PointerEventData& e) override;
  void OnDisable() override;
  void Awake() override;

 protected:
  bool pressed_ = false;
};

}  // namespace kw
