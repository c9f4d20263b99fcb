/*
 * Both callbacks pass their own target state to Switch, which applies it at once or through a
 * waiting task.
 */
#include "presentation/TurnOnOffOnEnableDisable.h"

#include "engine_api/GameObject.h"

void TurnOnOffOnEnableDisable::OnEnable() {
  if (useOnEnable) Switch(onEnableState);
}

void TurnOnOffOnEnableDisable::OnDisable() {
  if (useOnDisable) Switch(onDisableState);
}

void TurnOnOffOnEnableDisable::Switch(bool state) {
  if (useDelay)
    StartAsync(SwitchLater(state));  // a wall-clock wait that outlives our own switch-off
  else if (object_)
    object_->SetActive(state);
}

kw::Task TurnOnOffOnEnableDisable::SwitchLater(bool state) {
  co_await kw::Delay{delayTime};
  // The reference is tested after the wait, because the object may have gone in the meantime.
  if (object_) object_->SetActive(state);
}
