#pragma once
// The core loop of the speed-scan mode: stops a car by pulling over in front of it or by laying
// the spike strip, parks the stopped car for the driver's record, applies the objective's bar rule
// once the driver is judged, and resets the road for the next stop.
#include "engine_api/Coroutine.h"
#include "engine_api/GameObject.h"
#include "engine_api/Object.h"
#include "frame/SceneSingleton.h"
#include "speed_scan/LevelObjective.h"

class TrafficManager_Cs;
class TrafficAI_Cs;

class ActionManager_Cs : public SceneSingleton<ActionManager_Cs> {
 public:
  kw::Ref<TrafficManager_Cs> _TrafficManager;
  kw::Ref<kw::GameObject> _Player;
  kw::Ref<TrafficAI_Cs> _CarToPullOverRef;
  kw::Ref<kw::GameObject> _Spike;
  kw::Ref<kw::GameObject> _PullOverLocation;
  kw::Ref<kw::GameObject> _PlayerCarPos;
  LevelObjective _LevelObjective = LevelObjective::SimpleLevel;
  kw::Ref<kw::GameObject> _PathEnd;

  // The units ahead of its spot where the patrol car drops into the target's lane.
  static constexpr float kPullOverAhead = 5.0f;
  static constexpr float kPullOverSeconds = 0.8f;

  void OnGameStart();
  void PullOver();
  void SpikePlant();
  void restartScene();
  void ScanCarTutorial();
  void PullOverPopUp(int carState);
  void SetPullOverLocation();
  void LetGo();
  void CheckBar(float value);
  void ResetEveryCar();
  void StopPullOverSequence();
  // The strip stops one car per stop: true for the first car to reach it, which becomes the car
  // of the stop; false for any other.
  bool TakeSpikeStop(TrafficAI_Cs* car);
  bool stopRunning() const { return stopRunning_; }

 private:
  kw::Coroutine PullOverSequence();
  kw::Task ResetSequence();
  kw::Task TutorialLineThenReset();
  kw::Task ResetAfter(int milliseconds);
  kw::CoroutineHandle pullOver_;
  bool spikeTaken_ = false;
  bool spikeStop_ = false;  // the car of this stop came by the strip
  bool stopRunning_ = false;
  int resetTicket_ = 0;
};
