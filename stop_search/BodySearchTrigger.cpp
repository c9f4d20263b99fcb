#include "stop_search/BodySearchTrigger.h"

#include "engine_api/Animation.h"
#include "engine_api/GameObject.h"
#include "engine_api/Model.h"
#include "engine_api/Physics.h"
#include "engine_api/Time.h"
#include "stop_search/BodySearchProp.h"
#include "stop_search/StopSearchShared.h"

void BodySearchTrigger::OnTriggerStay(kw::Collider& other) {
  auto* item = other.gameObject().GetComponent<BodySearchProp>();
  kw::Image* meter = fillImage.Get();
  if (!item || !meter || item->revealed) return;
  meter->SetFillAmount(meter->fillAmount() + kw::Time::deltaTime() * 0.5f);
  if (meter->fillAmount() < 1.0f) return;
  meter->SetFillAmount(0.0f);
  // Counted once: the item is marked at the find, before its flight out of the volume.
  item->revealed = true;
  if (auto* anim = item->GetComponent<kw::Animation>())
    anim->Play(item->prop == Prop::gun ? "BodyPropGoUpAnim1" : "BodyPropGoUpAnim2");
  ss::PlayTap();
  StartAsync(Reveal(kw::Ref<BodySearchProp>(item)));
}

void BodySearchTrigger::OnTriggerExit(kw::Collider&) {
  if (kw::Image* meter = fillImage.Get()) meter->SetFillAmount(0.0f);
}

kw::Task BodySearchTrigger::Reveal(kw::Ref<BodySearchProp> item) {
  // The item was under the clothes, out of sight; found, it shows whole.
  if (BodySearchProp* p = item.Get())
    if (auto* look = p->GetComponent<kw::ModelRenderer>()) look->SetEnabled(true);
  const bool gun = item && item->prop == Prop::gun;
  co_await kw::Delay{500};
  if (kw::Image* mark = (gun ? questionMarkImageGun : questionMarkImageKnife).Get())
    mark->sprite = gun ? gunSprite : knifeSprite;
  ++doneProps;
  if (doneProps == 2) onSearchComplete().Invoke();
}
