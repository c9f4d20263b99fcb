/*
 * Fills the aim meter during contact with the suspect and, when it is full, raises the event that
 * ShootingController_SS answers by firing back.
 */
#include "stop_search/ShootTrigger_SS.h"

#include "engine_api/GameObject.h"
#include "engine_api/Physics.h"
#include "engine_api/Time.h"
#include "stop_search/ShootingController_SS.h"

void ShootTrigger_SS::OnTriggerStay(kw::Collider& other) {
  if (other.gameObject().name != "Robber_2") return;
  kw::Image* meter = fillImage.Get();
  if (!meter) return;
  // At 0.5 a second the meter goes from 0 to 1 in 2 s; a quarter of a second of contact adds
  // 0.125.
  meter->SetFillAmount(meter->fillAmount() + kw::Time::deltaTime() * 0.5f);
  if (meter->fillAmount() >= 1.0f && !once) {
    OnAimComplete().Invoke();
    once = true;
    // ShootingController_SS::Update tests this shared flag, so clearing it freezes the crosshair
    // where the aim succeeded.
    ShootingController_SS::startAiming() = false;
  }
}

void ShootTrigger_SS::OnTriggerExit(kw::Collider&) {
  if (kw::Image* meter = fillImage.Get()) meter->SetFillAmount(0.0f);
}
