#include "speed_scan/LevelScript_CS.h"

#include <string>

#include "engine_api/Debug.h"
#include "engine_api/Time.h"
#include "speed_scan/ActionManager_Cs.h"
#include "speed_scan/UIManager_CS.h"

void LevelScript_CS::Start() {
  if (isTutorial) {
    if (UIManager_CS* screen = UIManager_CS::Instance(); screen && screen->_Tutorial1)
      screen->_Tutorial1->SetActive(true);
    kw::Time::SetTimeScale(kTutorialTimeScale);
  }
  LevelObjectiveSet();
  if (ActionManager_Cs* actions = ActionManager_Cs::Instance()) actions->OnGameStart();
  if (UIManager_CS* screen = UIManager_CS::Instance()) screen->OnGameStart();
}

// The lesson's slow motion belongs to this level: when the content goes (a reload, the level
// end) while it still runs, the next scene starts at normal speed.
void LevelScript_CS::OnDestroy() {
  if (isTutorial && kw::Time::timeScale() == kTutorialTimeScale) kw::Time::SetTimeScale(1.0f);
}

void LevelScript_CS::LevelObjectiveSet() {
  if (!objective::IsKnown(static_cast<int>(_LevelObjective))) {
    // An objective the rules do not know would leave the bar unfillable; play it as a plain level.
    kw::Debug::LogError("Speed-scan level: objective " +
                        std::to_string(static_cast<int>(_LevelObjective)) +
                        " is not one of 0-5; playing it as SimpleLevel");
    _LevelObjective = LevelObjective::SimpleLevel;
  }
  UIManager_CS* screen = UIManager_CS::Instance();
  if (screen && screen->ObjectiveText) screen->ObjectiveText->text = objective::Text(_LevelObjective);
  const int sign = objective::Sign(_LevelObjective);
  for (int i = 0; i < 2; ++i)
    if (_SignSprite[i]) _SignSprite[i]->SetActive(i == sign);
  if (ActionManager_Cs* actions = ActionManager_Cs::Instance()) actions->_LevelObjective = _LevelObjective;
}
