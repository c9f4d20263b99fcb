/*
 * Starts a speed-scan level: Start runs the start screen and reports the level, and the first tap
 * opens the play view and places the level's content. The other methods are small helpers for
 * quitting, normal speed and the saved player index.
 */
#include "speed_scan/GameManager_Cs.h"

#include <string>

#include "engine_api/Application.h"
#include "engine_api/Debug.h"
#include "engine_api/PlayerPrefs.h"
#include "engine_api/Time.h"
#include "engine_api/World.h"
#include "frame/PrefsManager.h"
#include "frame/StaticVariables.h"
#include "frame/LevelStart.h"
#include "patrol_hud/UIController.h"
#include "speed_scan/CameraFollow_CS.h"
#include "speed_scan/UIManager_CS.h"

// A player who has not saved a choice yet gets index 0.
int GameManager_Cs::GetPlayerIndex() {
  return kw::PlayerPrefs::HasKey(StaticVariables::playerIndex)
             ? kw::PlayerPrefs::GetInt(StaticVariables::playerIndex)
             : 0;
}

void GameManager_Cs::Start() {
  StartAsync(LevelStart::StartScreen());
  LevelStart::Report();
}

// Switches the view and panels at once, but leaves the content to PlaceLevel. The camera glide
// takes 1 second and the content waits 1.5, so the view settles first.
void GameManager_Cs::OnTap() {
  if (tapped_) return;  // one level content per scene, however often the tap area is hit
  tapped_ = true;
  if (_TapScreen) _TapScreen->SetActive(false);
  if (CameraFollow_CS* cam = CameraFollow_CS::Instance(); cam && cam->_OriginalPos)
    cam->LerpCamFunction(cam->_OriginalPos, 1.0f, 1.0f, true);
  if (UIManager_CS* screen = UIManager_CS::Instance(); screen && screen->_ActionUI)
    screen->_ActionUI->SetActive(true);
  if (UIController* hud = UIController::Instance()) {
    if (hud->mainmenuPanel) hud->mainmenuPanel->SetActive(false);
    if (hud->gameplayPanel) hud->gameplayPanel->SetActive(true);
  }
  StartAsync(PlaceLevel());
}

kw::Task GameManager_Cs::PlaceLevel() {
  co_await kw::Delay{1500};
  // Checked before the lookup, because its fallback to entry 0 needs at least one entry.
  if (_AllLevelsPrefabs.empty()) {
    kw::Debug::LogError("Speed-scan level start: the scene has no level contents");
    co_return;
  }
  // A catalogue entry this scene does not hold (logged by the lookup) plays the first level
  // rather than leave the player on an empty road.
  const int levelNo = LevelStart::CurrentLevelNo("Speed-scan", static_cast<int>(_AllLevelsPrefabs.size())).value_or(0);
  // Without a parent object the content is created with no parent.
  kw::Transform* parent = _LevelParent ? &_LevelParent->transform() : nullptr;
  levelContent = world().Instantiate(_AllLevelsPrefabs[levelNo], parent, true);
  if (_Character) _Character->SetActive(false);
}

void GameManager_Cs::ExitGame() { kw::Application::Quit(); }

// Takes no value: it puts the game back to normal speed from any slowdown.
void GameManager_Cs::TimeScale() { kw::Time::SetTimeScale(1.0f); }
