#include "patrol_hud/UIController.h"
#include "services/Adscaller_GP.h"
#include "scenes/patrol/HudPatrolParts.h"

void BuildHudServices(kw::World&, const SharedHud& shared) {
  UIController* ui = shared.ui;
  // The pulled-over driver's panel asks only when in-level ads are allowed (remote switch, no
  // lesson on this level, no ram reward paid in this scene).
  if (kw::GameObject* action = ui->actionPanel.Get()) {
    auto* ad = action->AddComponent<Adscaller_GP>();
    ad->isActionPanel = true;
    ad->isLoading = true;
    ad->isDelay = true;
    ad->delayTime = 1000;
  }
}
