#pragma once
// The HUD controller of every gameplay scene (cash, level end, fades, mood lines). This first
// form holds what the start scene and the level controller need: the loading panel and the fades.
#include "engine_api/GameObject.h"
#include "engine_api/Object.h"
#include "frame/SceneSingleton.h"

class UIController : public SceneSingleton<UIController> {
 public:
  kw::Ref<kw::GameObject> loadingPanel;
  kw::Ref<kw::GameObject> fadeOutGameStart;
  kw::Ref<kw::GameObject> fadeInLevelEnd;

  // Panels and controls the patrol gameplay switches.
  kw::Ref<kw::GameObject> gameplayPanel;
  kw::Ref<kw::GameObject> onScanPanel;
  kw::Ref<kw::GameObject> actionPanel;
  kw::Ref<kw::GameObject> chaseButton;
  kw::Ref<kw::GameObject> touchPad;

  void OnLevelCompleted_();
  void AfterScanPanelOpened();
  void OnActionPanelOpened();
  void MoodText(int x, int carState);
};
