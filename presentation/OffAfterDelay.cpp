/*
 * Reaches TurnOff by two routes: the delayed call that OnEnable starts, and a "TurnOff" message
 * bound in Awake.
 */
#include "presentation/OffAfterDelay.h"

#include "engine_api/GameObject.h"

void OffAfterDelay::Awake() {
  BindMessage("TurnOff", [this](const kw::MessageArg&) { TurnOff(); });
}

void OffAfterDelay::OnEnable() { Invoke("TurnOff", delayTime, [this] { TurnOff(); }); }

void OffAfterDelay::TurnOff() { gameObject().SetActive(false); }
