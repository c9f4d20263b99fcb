#pragma once
// The third story mission, a burning car: the officer sees it, runs to it, puts the fire out,
// meets the driver who turns up, and settles with him. The sequences call the mission at their
// marked moments and the mission offers the next decision; in each decision one answer plays a
// short consequence and comes back to the same decision. The fine ends the mission.
#include "engine_api/World.h"
#include "story/StoryMission.h"

class StoryLevel3 : public StoryMission {
 public:
  kw::Ref<kw::GameObject> timeline_SawCar;
  kw::Ref<kw::GameObject> timeline_UsePA;
  kw::Ref<kw::GameObject> timeline_runTowardsCar;
  kw::Ref<kw::GameObject> timeline_ExtinguishFire;
  kw::Ref<kw::GameObject> timeline_CallFirefighters;
  kw::Ref<kw::GameObject> timeline_DriverArrives;
  kw::Ref<kw::GameObject> timeline_GoToDriver;
  kw::Ref<kw::GameObject> timeline_TaserHim;
  kw::Ref<kw::GameObject> timeline_FineHim;
  kw::Ref<kw::GameObject> taptoplayBttn;
  kw::Ref<kw::GameObject> cutsceneGo;
  kw::Ref<kw::GameObject> wastedPanel;

  static kw::Event<>& OnLevelComplete() { return kw::World::Current().Statics<Statics>().completed; }

  static constexpr const char* kRunToCar = "Run towards the car..";
  static constexpr const char* kUsePA = "Use PA..";
  static constexpr const char* kExtinguish = "Extinguish fire..";
  static constexpr const char* kCallFirefighters = "Call firefighters..";
  static constexpr const char* kTaser = "Taser him..";
  static constexpr const char* kFine = "Fine him..";

  void Awake() override;
  void Start() override;

  // Buttons.
  void OnTapToPlayClicked();
  void RunToCarClicked();
  void UsePAClicked();
  void OnExtinguishFireClicked();
  void OnCallFirefightersClicked();
  void OnTaserHimClicked();
  void OnFineHimClicked();
  // From the sequences.
  void OnSawCar();
  void OnReachedNearCar();
  void OnFireExtinguished();
  void OnDriverArrived();
  void OnReachedNearDriver();
  void OnTasered() {}
  void OnFined();

 private:
  struct Statics {
    kw::Event<> completed;
  };
  // Hides `playing`, shows `consequence` for `ms`, then plays `playing` again from its start
  // (whose own signal offers the decision again).
  kw::Task Replay(kw::Ref<kw::GameObject> playing, kw::Ref<kw::GameObject> consequence, int ms);
};
