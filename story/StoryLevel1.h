#pragma once
// The first story mission, a van chase: the officer follows a van, decides how to stop it, and
// faces its driver. Three decisions; in each, one answer replays a short consequence and offers
// the same decision again, the other moves on. The warning shot ends the mission. Every step is
// timed by the mission itself (the sequences only animate).
#include "engine_api/Animation.h"
#include "engine_api/World.h"
#include "story/StoryMission.h"

class StoryLevel1 : public StoryMission {
 public:
  kw::Ref<kw::GameObject> cutsceneGo;
  kw::Ref<kw::Animator> cutsceneAnimator;  // taken from cutsceneGo at start
  kw::Ref<kw::GameObject> timeline_Chase;
  kw::Ref<kw::GameObject> timeline_VanGettingAway;
  kw::Ref<kw::GameObject> timeline_KeepChasing;
  kw::Ref<kw::GameObject> timeline_UsePA;
  kw::Ref<kw::GameObject> timeline_DriverAskingWithVanHit;
  kw::Ref<kw::GameObject> timeline_DriverAskingOnly;
  kw::Ref<kw::GameObject> timeline_DriverRunning;
  kw::Ref<kw::GameObject> timeline_WarningFire;
  kw::Ref<kw::GameObject> wrench;  // hidden for good after the driver's run
  kw::Ref<kw::GameObject> tapToPlayBttn;

  // Raised 1000 ms after the mission opened the level-complete panel.
  static kw::Event<>& OnLevelComplete() { return kw::World::Current().Statics<Statics>().completed; }

  // Captions of the three decisions, first button then second.
  static constexpr const char* kWaitForBackup = "Wait For Backup";
  static constexpr const char* kUsePA = "Use PA";
  static constexpr const char* kKeepChasing = "Keep chasing";
  static constexpr const char* kHitTheVan = "Hit the van";
  static constexpr const char* kShowHands = "Show your hands";
  static constexpr const char* kWarningFire = "Shoot a warning fire";

  void Awake() override;
  void Start() override;

  void OnTapToPlayClicked();
  void OnWaitForBackupClicked();
  void OnUsePAClicked();
  void OnKeepChasingClicked();
  void OnHitTheVanClicked();
  void OnShowHandsClicked();
  void OnShootWarningFireClicked();
  void StartRunning();  // from the driver's run

 private:
  struct Statics {
    kw::Event<> completed;
  };
  kw::Task TapToPlay();
  kw::Task WaitForBackup();
  kw::Task UsePA();
  kw::Task KeepChasing();
  kw::Task HitTheVan();
  kw::Task ShowHands();
  kw::Task WarningFire();
  void OfferChaseDecision();
  void OfferPaDecision();
  void OfferDriverDecision();
};
