#pragma once
// The first patrol level's lesson (scan, pull over, arrest). This first form holds the run-wide
// flag that the start scene clears and that traffic cars read while the lesson runs.
#include <string>

#include "engine_api/GameObject.h"
#include "engine_api/Object.h"
#include "engine_api/UI.h"
#include "engine_api/World.h"
#include "frame/SceneSingleton.h"

class MainGameTutorialController : public SceneSingleton<MainGameTutorialController> {
 public:
  // The prompt box, the hints of the three steps and the buttons the lesson locks.
  kw::Ref<kw::GameObject> objective;
  kw::Ref<kw::Text> objectiveText;
  kw::Ref<kw::GameObject> scanTut;
  kw::Ref<kw::GameObject> pulloverTut;
  kw::Ref<kw::GameObject> arrestTut;
  kw::Ref<kw::GameObject> progressbar;
  kw::Ref<kw::Button> pulloverBttnScan;
  kw::Ref<kw::Button> letGoBttnScan;
  kw::Ref<kw::Button> hitButtonScan;
  kw::Ref<kw::Button> letGoBttnAction;
  kw::Ref<kw::Button> fineBttnAction;
  kw::Ref<kw::Button> arrestBttnAction;
  kw::Ref<kw::GameObject> raceBttn;
  kw::Ref<kw::GameObject> skipLevelBttn;

  void TutText(const std::string& text);
  void OnTutEnded();

  // True while the lesson runs; one flag per run of the game.
  static bool& isMainGameTutorialLevel() {
    return kw::World::Current().Statics<TutorialFlag>().value;
  }

 private:
  struct TutorialFlag {
    bool value = false;
  };
};
