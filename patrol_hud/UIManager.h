#pragma once
// The scan-result controller of the patrol HUD: fills the scan panel when a scan completes and
// raises the start-of-play event. This first form holds what the patrol gameplay switches: the
// progress bar, the joystick, the race, pull-over and public-address controls.
#include "engine_api/Event.h"
#include "engine_api/GameObject.h"
#include "engine_api/Object.h"
#include "engine_api/UI.h"
#include "engine_api/World.h"
#include "frame/SceneSingleton.h"

class UIManager : public SceneSingleton<UIManager> {
 public:
  kw::Ref<kw::Image> _LevelFiller;
  kw::Ref<kw::GameObject> JoyStick;
  kw::Ref<kw::GameObject> _RaceBttn;
  kw::Ref<kw::GameObject> _PullOverBttn;
  kw::Ref<kw::GameObject> _PA_Bttn;
  kw::Ref<kw::GameObject> PA_Text;
  kw::Ref<kw::GameObject> PullOverPopUp;
  kw::Ref<kw::GameObject> PAWaitBttn;
  kw::Ref<kw::GameObject> _WarpParticles;

  // Raised when the player presses Play; one per run of the game.
  static kw::Event<>& GameStart() { return kw::World::Current().Statics<Statics>().gameStart; }

 private:
  struct Statics {
    kw::Event<> gameStart;
  };
};
