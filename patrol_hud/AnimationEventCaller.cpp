#include "patrol_hud/AnimationEventCaller.h"

#include "engine_api/GameObject.h"
#include "patrol_hud/UIController.h"

#include "patrol/PlayerMovement.h"

void AnimationEventCaller::Awake() {
  BindMessage("SetNeedleXValue", [this](const kw::MessageArg& a) {
    if (auto* v = std::get_if<int>(&a)) SetNeedleXValue(*v);
  });
  BindMessage("TurnOffCashAnim", [this](const kw::MessageArg&) { TurnOffCashAnim(); });
  BindMessage("CarChaseNotAccepted", [this](const kw::MessageArg&) { CarChaseNotAccepted(); });
}

void AnimationEventCaller::SetNeedleXValue(int val) {
  if (UIController* ui = UIController::Instance()) ui->ShowMultipliedText(val);
}

void AnimationEventCaller::TurnOffCashAnim() { gameObject().SetActive(false); }

// The declined offer ends the chase on the car in play (the garage may have swapped cars since the
// scene's first lookup) and hides the offer that carried the animation.
void AnimationEventCaller::CarChaseNotAccepted() {
  if (PlayerMovement* movement = PlayerMovement::Active()) movement->CarChaseEnd();
  gameObject().SetActive(false);
}
