#pragma once
// The runaway of a chase level: overtakes the patrol car, is offered as a chase once 40 units
// ahead, escapes beyond 250, and is caught when the patrol car draws level with it, which plays
// the arrest cut-scene and completes the level.
#include "engine_api/Event.h"
#include "engine_api/GameObject.h"
#include "engine_api/Object.h"
#include "engine_api/World.h"
#include "frame/SceneSingleton.h"

class AIController;

class ChaseAIManager : public SceneSingleton<ChaseAIManager> {
 public:
  static kw::Event<>& CarChaseStart() { return kw::World::Current().Statics<Statics>().carChaseStart; }

  kw::Ref<AIController> _CarAiController;
  kw::Ref<kw::GameObject> _Player;
  kw::Ref<kw::GameObject> chaseText;
  bool once = false;
  bool chaseonce = false;
  kw::Ref<kw::GameObject> helicopterCone;
  kw::Ref<kw::GameObject> chaseCutsceneCamPos;
  kw::Ref<kw::GameObject> policeOfficer;
  kw::Ref<kw::GameObject> driver;
  kw::Ref<kw::GameObject> carBody;
  kw::Ref<kw::GameObject> carBodyPosCutscene;
  kw::Ref<kw::GameObject> levelEndChaseCutscene;

  void OnEnable() override;
  void Start() override;
  void FixedUpdate() override;

  void CarChase();
  void CarLetGo();
  void ChaseLevelEndCutscene();
  void changeCarMesh();
  // The runaway's release: caught by the patrol car.
  void OnCaught();

 private:
  struct Statics {
    kw::Event<> carChaseStart;
  };
  kw::Task CatchSequence();
  // The offer's words go once the chase is taken up, ends or the runaway is caught.
  void HideChaseText();
};
