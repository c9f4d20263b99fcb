#pragma once
// The speed-scan screen: the objective box and bar, the action bar (pull over, spike) and the
// judgement bar, the lesson's panels, five mood lines and the driver record that opens behind a
// fade once a car has been stopped. A verdict picks a mood line by how well it suits the car's
// speed class; three seconds later the objective bar moves, by the same amount for any verdict.
#include <memory>
#include <string>
#include <vector>

#include "engine_api/Coroutine.h"
#include "engine_api/GameObject.h"
#include "engine_api/Object.h"
#include "engine_api/UI.h"
#include "frame/SceneSingleton.h"
#include "patrol/CarID.h"
#include "patrol/Character.h"
#include "patrol/CitizenID.h"
#include "patrol/DriverDialogues.h"
#include "speed_scan/CarState.h"

class UIManager_CS : public SceneSingleton<UIManager_CS> {
 public:
  kw::Ref<kw::Image> _CharacterSprite;
  Character _Character;
  std::vector<std::string> _PromtSprite;  // by speed class
  std::vector<kw::Ref<kw::Image>> _PromtSpriteToChange;
  std::vector<kw::Ref<kw::Text>> _PromtText;  // three lines
  // The five mood lines: 0 good, 1 average, 2 bad, 3 get-away, 4 the lesson's line. Each object
  // is shown or hidden whole; its text is the first Text inside it.
  std::vector<kw::Ref<kw::GameObject>> _MoodText;
  kw::Ref<kw::Text> _NameText, _LicenceText;  // the drawn driver's name and licence line
  std::shared_ptr<const CitizenID> _CitizenIDS;
  std::shared_ptr<const CarID> _CarDetials;
  std::shared_ptr<const DriverDialogues> _MoodDialogues;
  kw::Ref<kw::GameObject> _PullOverPopUp;
  CarState _CarStateType = CarState::Good;
  kw::Ref<kw::GameObject> _FlashScene;
  kw::Ref<kw::GameObject> _RewardButton;
  kw::Ref<kw::GameObject> _Tutorial1, _Tutorial2, _TutorialTrigger, _HandTutorial;
  kw::Ref<kw::GameObject> _ActionUI, _ActionUI2;
  kw::Ref<kw::Button> _SpikeButton;
  kw::Ref<kw::GameObject> ObjectiveBox;
  kw::Ref<kw::Text> ObjectiveText;
  kw::Ref<kw::Image> _LevelProgress;
  kw::Ref<kw::GameObject> _TransitionUI;

  // The record's draws: drivers 0-10, prompt positions 0-3, 4-8 and 9-10.
  static constexpr int kDrivers = 11;
  static constexpr int kPromptLines = 11;

  // The list and the mood line a verdict (0 let go, 1 fine, 2 arrest) gives for a speed class;
  // a null list for a verdict outside 0-2.
  struct Mood {
    const std::vector<std::string>* lines = nullptr;
    int moodLine = -1;
  };
  static Mood MoodFor(const DriverDialogues& dialogues, CarState state, int verdict);
  // The first prompt line a car type puts on the record, or null when the drawn line stays.
  static const char* TypeLine(int carType);

  // The text of mood line i (null when the line is missing), and showing or hiding the line.
  kw::Text* MoodLine(int i) const;
  void ShowMood(int i, bool on);

  void Start() override;
  void OnGameStart();
  void ChangeDataBase(int _CarState, int _carType);
  void MoodTextEnable(int type);

 private:
  kw::Task OpenRecord(int carState, int carType);
  kw::Task Verdict(int type);
  bool recordOpening_ = false;
};
