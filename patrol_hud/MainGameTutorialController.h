#pragma once
// The first patrol level's lesson in three prompts: scan the car, pull it over, arrest the
// driver. While it runs, every traffic car that enters the road has a bad driver and the buttons
// that would leave the lesson are locked; the arrest ends it and frees them.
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

  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void OnDestroy() override;

  void TutText(const std::string& text);
  void OnGamePlayed();
  void OnTutEnded();

  // The lesson's steps, run by the patrol flow while the lesson is on.
  void OnScanCompletedStep();  // point at the pull-over button
  void OnPullOverStep();       // hints away while the car pulls over
  void OnWindowsDownStep();    // point at the arrest button
  void OnArrestStep();         // the lesson ends

  // True while the lesson runs; one flag per run of the game.
  static bool& isMainGameTutorialLevel() {
    return kw::World::Current().Statics<TutorialFlag>().value;
  }

 private:
  struct TutorialFlag {
    bool value = false;
  };
  kw::Task MatchFirstCarSpeed();
};
