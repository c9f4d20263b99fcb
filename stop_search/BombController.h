#pragma once
// The time bomb in the trunk: a clock counting down from 30 seconds, an instruction strip with
// the order in which its three wires (purple, yellow, green) must be cut, and the blast. Three
// correct cuts in order defuse it, and the level goes on like a finished body search; a wrong
// cut or the clock's end blows it up and fails the level.
//
// It starts before any wire (see ExecutionOrder): the cut count is reset and the first expected
// wire is known before a wire asks for it.
#include <vector>

#include "engine_api/Component.h"
#include "engine_api/GameObject.h"
#include "engine_api/Math.h"
#include "engine_api/Object.h"
#include "engine_api/Render.h"
#include "engine_api/UI.h"
#include "engine_api/World.h"
#include "frame/SceneSingleton.h"

enum class BombWireOrder : int { pyg = 0, gyp = 1, ypg = 2, ygp = 3 };
enum class WireColor : int { purple = 0, yellow = 1, green = 2 };

class BombController : public SceneSingleton<BombController> {
 public:
  std::vector<kw::Ref<kw::Image>> colorImages;
  kw::Color greenColor{0.2f, 0.8f, 0.3f, 1}, yellowColor{1.0f, 0.85f, 0.1f, 1},
      purpleColor{0.6f, 0.25f, 0.85f, 1};
  kw::Ref<kw::GameObject> blast;
  kw::Ref<kw::GameObject> objective;
  kw::Ref<kw::GameObject> colorInstruction;
  BombWireOrder bombWireOder = BombWireOrder::pyg;
  kw::Ref<kw::GameObject> wireHand;
  kw::Ref<kw::GameObject> bombClockAudioSource;
  kw::Ref<kw::TextMesh> bombTimeText;
  int bombTimeSeconds = 30;
  bool isBombDiffused = false;

  static int& numOfCutWires() { return Shared().numOfCutWires; }
  static int& currentToBeCutWire() { return Shared().currentToBeCutWire; }
  // The wire expected after `cuts` correct cuts in `order` (cuts 0..2).
  static WireColor WireAt(BombWireOrder order, int cuts);

  bool exploded() const { return exploded_; }

  int ExecutionOrder() const override { return -10; }
  void OnEnable() override;
  void Start() override;

  void AssignColorImages();
  void StartBombTimer();
  void CheckForLevelCompletion();
  void OnWrongWireCut();

 private:
  struct SharedState {
    int numOfCutWires = 0;
    int currentToBeCutWire = 0;
  };
  static SharedState& Shared() { return kw::World::Current().Statics<SharedState>(); }
  kw::Coroutine Clock();
  kw::Task DefuseSequence();
  kw::Task BlastSequence();
  void ShowTime();
  bool exploded_ = false;
};
