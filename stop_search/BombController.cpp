/*
 * Runs the bomb from its first tick to one of two endings. Start prepares the shared cut count and
 * the expected wire, then launches the Clock coroutine; cuts arrive through the listeners set in
 * OnEnable. The cuts and the clock compete through isBombDiffused and exploded_: whichever flag is
 * set first shuts out the other ending. Both endings change the scene at once and finish the
 * level's bookkeeping in a task one second later.
 */
#include "stop_search/BombController.h"

#include <string>

#include "engine_api/Animation.h"
#include "engine_api/Debug.h"
#include "engine_api/RefHelpers.h"
#include "engine_api/Time.h"
#include "engine_api/Transform.h"
#include "frame/PrefsManager.h"
#include "services/LevelEvents.h"
#include "stop_search/BombWireInteraction.h"
#include "stop_search/LerpToPose.h"
#include "stop_search/LevelController_SS.h"
#include "stop_search/ReferenceManager_SS.h"
#include "stop_search/StopSearchShared.h"

WireColor BombController::WireAt(BombWireOrder order, int cuts) {
  // Rows follow the numbers of BombWireOrder and columns the cuts already made: ypg (2) after one
  // cut gives purple. Moving a row without renumbering the enum breaks the lookup.
  static constexpr WireColor kOrders[4][3] = {
      {WireColor::purple, WireColor::yellow, WireColor::green},  // pyg
      {WireColor::green, WireColor::yellow, WireColor::purple},  // gyp
      {WireColor::yellow, WireColor::purple, WireColor::green},  // ypg
      {WireColor::yellow, WireColor::green, WireColor::purple},  // ygp
  };
  const int o = static_cast<int>(order);
  // An index outside the table falls back to purple instead of reading past the array.
  if (o < 0 || o > 3 || cuts < 0 || cuts > 2) return WireColor::purple;
  return kOrders[o][cuts];
}

void BombController::OnEnable() {
  Listen(BombWireInteraction::onCorrectWireCut(), [this] { CheckForLevelCompletion(); });
  Listen(BombWireInteraction::onWrongWireCut(), [this] { OnWrongWireCut(); });
}

void BombController::Start() {
  AssignColorImages();
  // The count lives in per-world shared state and must be zero before GetCurrentWire uses it to
  // pick the first wire.
  numOfCutWires() = 0;
  BombWireInteraction::GetCurrentWire();
  StartBombTimer();
}

void BombController::AssignColorImages() {
  // With gyp the images become green, yellow, purple. A missing image is skipped without shifting
  // the colours of the rest.
  for (int k = 0; k < 3 && k < static_cast<int>(colorImages.size()); ++k) {
    kw::Image* image = colorImages[k].Get();
    if (!image) continue;
    switch (WireAt(bombWireOder, k)) {
      case WireColor::purple: image->color = purpleColor; break;
      case WireColor::yellow: image->color = yellowColor; break;
      case WireColor::green: image->color = greenColor; break;
    }
  }
}

void BombController::ShowTime() {
  kw::TextMesh* text = bombTimeText.Get();
  if (!text) return;
  // The clock's last tick brings -1, which shows as 0; a 9 is padded to 00:00:09.
  const int s = bombTimeSeconds < 0 ? 0 : bombTimeSeconds;
  text->text = (s >= 10 ? "00:00:" : "00:00:0") + std::to_string(s);
}

void BombController::StartBombTimer() {
  kw::SetActive(bombClockAudioSource, true);
  if (kw::TextMesh* text = bombTimeText.Get()) text->text = "00:00:" + std::to_string(bombTimeSeconds);
  StartCoroutine("Clock", Clock());
}

kw::Coroutine BombController::Clock() {
  while (true) {
    co_await kw::WaitForSeconds{1.0f};
    --bombTimeSeconds;
    // Starting from 30, the 30th tick shows zero and the 31st reaches -1, so zero stays up for one
    // more second before the blast.
    if (bombTimeSeconds >= 0) {
      ShowTime();
      continue;
    }
    ShowTime();  // stays at "00:00:00"
    if (!isBombDiffused && !exploded_) OnWrongWireCut();
    co_return;
  }
}

void BombController::CheckForLevelCompletion() {
  if (kw::SwitchedOn(wireHand)) kw::SetActive(wireHand, false);
  kw::Debug::Log("Num of cut wires = " + std::to_string(numOfCutWires()));
  // The wire raises its event before adding to the count, so 2 here means the third cut is under
  // way.
  if (numOfCutWires() != 2 || exploded_) return;
  // Defused at the cut itself, so a clock reaching zero during the wait below finds it safe.
  isBombDiffused = true;
  kw::SetActive(bombClockAudioSource, false);
  if (auto* anim = GetComponent<kw::Animator>()) anim->Play("BombAnimation3");
  StartAsync(DefuseSequence());
}

kw::Task BombController::DefuseSequence() {
  co_await kw::Delay{1000};
  LevelController_SS* level = LevelController_SS::Instance();
  if (!level) co_return;
  if (kw::GameObject* pose = level->cameraPosSearch.Get())
    level->LerpToPose(1.0f, pose->transform().position(), pose->transform().rotation(),
                      level->camera.Get(), false);
  kw::SetActive(level->carDriver, false);
  // Counted before OnSearchComplete, which therefore runs with the new total.
  ++LevelController_SS::numberOfCompletedTasks();
  kw::SetActive(objective, false);
  kw::SetActive(colorInstruction, false);
  level->OnSearchComplete();
}

void BombController::OnWrongWireCut() {
  // Reached from a wrong cut and from the clock; the two flags let the blast happen once and never
  // after a defusal.
  if (exploded_ || isBombDiffused) return;
  exploded_ = true;
  LevelController_SS* level = LevelController_SS::Instance();
  if (level) level->MarkLevelEnded();
  if (kw::GameObject* b = blast.Get()) {
    // Detached with its world pose kept, so the blast stays put while the bomb is thrown 10 units
    // up.
    b->transform().SetParent(nullptr, true);
    ss::PlayBlast();
    b->SetActive(true);
  }
  // Switched off before the lerp, as a running animator could overwrite the pose it sets.
  if (auto* anim = GetComponent<kw::Animator>()) anim->SetEnabled(false);
  StartLerpToPose(*this, 0.25f, transform().position() + kw::Vec3(0, 10, 0), transform().rotation(),
                  &gameObject(), false);
  if (kw::SwitchedOn(wireHand)) kw::SetActive(wireHand, false);
  kw::SetActive(objective, false);
  kw::SetActive(colorInstruction, false);
  if (level) {
    if (CarComponents_SS* car = level->car.Get()) car->gameObject().SetActive(false);
    if (kw::GameObject* cam = level->camera.Get()) {
      kw::Vec3 e = cam->transform().eulerAngles();
      e.x += 60.0f;
      level->LerpToPose(1.0f, cam->transform().position(), kw::Euler(e), cam, false);
    }
  }
  StartAsync(BlastSequence());
}

kw::Task BombController::BlastSequence() {
  co_await kw::Delay{1000};
  if (ReferenceManager_SS* refs = ReferenceManager_SS::Instance())
    kw::SetActive(refs->levelFailPanel, true);
  LevelEvents::LevelFailed(PrefsManager::ShownLevelNumber());
  kw::SetActive(bombClockAudioSource, false);
}
