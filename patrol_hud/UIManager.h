#pragma once
// The scan-result controller of the patrol HUD: when a scan completes it picks the driver from
// the citizen records, fills the scan panel (picture, three prompt lines, speech bubble, the
// licence the driver hands over), decides whether that licence is forged, and sets the ram and
// licence buttons' locks. It also raises the start-of-play event.
#include <memory>
#include <string>
#include <vector>

#include "engine_api/Event.h"
#include "engine_api/GameObject.h"
#include "engine_api/Object.h"
#include "engine_api/Prefab.h"
#include "engine_api/UI.h"
#include "engine_api/World.h"
#include "frame/SceneSingleton.h"
#include "patrol/CarID.h"
#include "patrol/Character.h"
#include "patrol/CitizenID.h"
#include "patrol/DriverDialogues.h"

class CarIdentity;

class UIManager : public SceneSingleton<UIManager> {
 public:
  // Content records.
  std::shared_ptr<const CarID> _CarDetailBox;
  std::shared_ptr<const CitizenID> _CitizenIDs;  // at least 11: 0-6 ordinary, 7-10 bad drivers
  std::shared_ptr<const DriverDialogues> _DriverDialogues;
  // Prompt backgrounds: [0] Bad, [1] Avg, [2] Good.
  std::vector<std::string> _PromtSprite;

  kw::Ref<kw::Button> hitCarButton;
  kw::Ref<kw::GameObject> _LockSign;
  kw::Ref<kw::Button> _License;
  kw::Ref<kw::GameObject> _licenseLock;
  kw::Ref<kw::GameObject> licenseIcon;
  kw::Prefab _PoliceModel;     // the officer at the wheel of a police car in traffic
  std::string _PoliceRender;   // and the officer's picture

  // Switched by the patrol flow.
  kw::Ref<kw::Image> _LevelFiller;
  kw::Ref<kw::GameObject> JoyStick;
  kw::Ref<kw::GameObject> _RaceBttn;
  kw::Ref<kw::GameObject> _PullOverBttn;
  kw::Ref<kw::GameObject> _PA_Bttn;
  kw::Ref<kw::GameObject> PA_Text;
  kw::Ref<kw::GameObject> PullOverPopUp;
  kw::Ref<kw::GameObject> PAWaitBttn;
  kw::Ref<kw::GameObject> _WarpParticles;
  kw::Ref<kw::GameObject> _CarChaseButton;
  kw::Ref<kw::GameObject> hitBttnVidIcon;
  kw::Ref<kw::GameObject> personID;
  kw::Ref<kw::GameObject> personID1;

  // The last scan.
  Character _Character;
  std::string _Promt1, _Promt2, _Promt3;

  void OnEnable() override;

  void PlayGame();
  void OnScanCompleted(CarIdentity* identity);
  void HitButtonLockStatus();
  void ShowRewardedAdToUnlockRamBttn();

  // Raised when the player presses Play; one per run of the game.
  static kw::Event<>& GameStart() { return kw::World::Current().Statics<Statics>().gameStart; }
  // 0 when the last scanned driver's licence is genuine, 1 when forged.
  static int& characterLicenseDetail() {
    return kw::World::Current().Statics<Statics>().characterLicenseDetail;
  }
  // The ram button was unlocked by a rewarded ad in this scene.
  static bool& isHitRewWatched() {
    return kw::World::Current().Statics<Statics>().isHitRewWatched;
  }

  // The line the driver says when handing over the licence.
  static std::string LicenseBubble(const std::string& trueName);

 private:
  struct Statics {
    kw::Event<> gameStart;
    int characterLicenseDetail = 0;
    bool isHitRewWatched = false;
  };
};
