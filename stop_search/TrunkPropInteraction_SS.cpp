#include "stop_search/TrunkPropInteraction_SS.h"

#include "engine_api/Animation.h"
#include "engine_api/GameObject.h"
#include "engine_api/Physics.h"
#include "stop_search/LevelController_SS.h"
#include "stop_search/StopSearchShared.h"

void TrunkPropInteraction_SS::OnPointerDown(const kw::PointerEventData&) {
  if (trunkPropType == TrunkPropType::gun) return;
  auto* collider = GetComponent<kw::Collider>();
  // A touched item has its collider closed; a touch that still arrives is not counted twice.
  if (!collider || !collider->enabled()) return;
  collider->SetEnabled(false);
  if (auto* anim = GetComponent<kw::Animation>()) anim->Play(propUpAnimationName);
  ++LevelController_SS::numberOfTouchedProps();
  onTouchedTrunkProp().Invoke();
  ss::PlayTap();
}
