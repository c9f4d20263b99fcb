/*
 * Leads the player through scan, pull-over and arrest by swapping hints and prompt text and by
 * locking buttons. A static flag goes up in Awake and comes down at the arrest or when the object
 * is destroyed. The steps must be called in order: the scan, pull-over and arrest steps each hide
 * the hint shown just before them, and buttons locked on the way stay locked until OnArrestStep
 * calls OnTutEnded.
 */
#include "patrol_hud/MainGameTutorialController.h"

#include "engine_api/Animation.h"
#include "patrol/AIController.h"
#include "engine_api/RefHelpers.h"
#include "patrol/TrafficSpawner.h"
#include "patrol_hud/UIManager.h"
#include "patrol_hud/UpgradeManager.h"
#include "services/CheckInternet.h"

namespace {
using kw::SetActive;
using kw::SetClickable;
void Pulse(const kw::Ref<kw::Button>& b) {
  if (!b) return;
  if (auto* anim = b->GetComponent<kw::Animator>()) anim->Play("ScaleUpDown-UsePA");
}
}  // namespace

void MainGameTutorialController::Awake() { isMainGameTutorialLevel() = true; }

// A lesson that leaves with its scene before the arrest (the level ended some other way) must not
// hand bad drivers to the next level.
void MainGameTutorialController::OnDestroy() { isMainGameTutorialLevel() = false; }

void MainGameTutorialController::OnEnable() {
  Listen(UIManager::GameStart(), [this] { OnGamePlayed(); });
}

void MainGameTutorialController::Start() {
  SetActive(skipLevelBttn, false);
  SetActive(progressbar, false);
  StartAsync(MatchFirstCarSpeed());
}

// The lesson's first car keeps pace with the patrol car, so the player can aim at it calmly.
kw::Task MainGameTutorialController::MatchFirstCarSpeed() {
  co_await kw::Delay{1000};
  // Sits ahead of the null checks below, so the checks are stopped even when no car gets its speed
  // changed.
  if (CheckInternet* gate = CheckInternet::Instance()) gate->StopChecks();
  TrafficSpawner* spawner = TrafficSpawner::Instance();
  UpgradeManager* garage = UpgradeManager::Instance();
  // There is one attempt only: if the first car or the player's car is missing after the
  // one-second wait, the traffic car keeps its own speed.
  if (!spawner || spawner->_carsAIRef.empty() || !spawner->_carsAIRef[0] || !garage ||
      !garage->_PlayerRef)
    co_return;
  if (auto* player = garage->_PlayerRef->GetComponent<AIController>())
    spawner->_carsAIRef[0]->Carspeed = player->Carspeed;
}

void MainGameTutorialController::TutText(const std::string& text) {
  if (objectiveText) objectiveText->text = text;
  SetActive(objective, true);
}

void MainGameTutorialController::OnGamePlayed() {
  TutText("Scan the car!");
  SetActive(scanTut, true);
  SetActive(raceBttn, false);
}

void MainGameTutorialController::OnTutEnded() {
  // This list must cover each button the steps lock, two on the scan card and two among the
  // actions. The arrest button is freed too, though no step here locks it.
  SetClickable(letGoBttnScan, true);
  SetClickable(hitButtonScan, true);
  SetClickable(letGoBttnAction, true);
  SetClickable(fineBttnAction, true);
  SetClickable(arrestBttnAction, true);
}

void MainGameTutorialController::OnScanCompletedStep() {
  SetActive(objective, false);
  SetActive(scanTut, false);
  SetClickable(letGoBttnScan, false);
  SetClickable(hitButtonScan, false);
  // TutText also turns the prompt box back on after it was hidden above.
  TutText("Tap pullover button!");
  SetActive(pulloverTut, true);
  Pulse(pulloverBttnScan);
}

void MainGameTutorialController::OnPullOverStep() {
  SetActive(pulloverTut, false);
  SetActive(objective, false);
}

void MainGameTutorialController::OnWindowsDownStep() {
  SetClickable(letGoBttnAction, false);
  SetClickable(fineBttnAction, false);
  TutText("Tap arrest button!");
  SetActive(arrestTut, true);
  Pulse(arrestBttnAction);
}

void MainGameTutorialController::OnArrestStep() {
  SetActive(arrestTut, false);
  SetActive(objective, false);
  isMainGameTutorialLevel() = false;
  OnTutEnded();
}
