/*
 * Fills and times the speed-scan screen through two tasks. ChangeDataBase starts OpenRecord, which
 * writes the driver record, then moves the car, camera and look controls into the pull-over view
 * between the two fades. It leaves the speed class in _CarStateType, which Verdict reads to choose
 * the driver's reply, so a record has to open before a verdict is given. Verdict ends by handing
 * control back to ActionManager_Cs.
 */
#include "speed_scan/UIManager_CS.h"

#include <string>

#include "engine_api/Animation.h"
#include "engine_api/Debug.h"
#include "engine_api/Random.h"
#include "engine_api/RefHelpers.h"
#include "presentation/SoundManager.h"
#include "speed_scan/ActionManager_Cs.h"
#include "speed_scan/CameraFollow_CS.h"
#include "speed_scan/LevelScript_CS.h"
#include "speed_scan/PlayerController_CS.h"
#include "speed_scan/SceneSwitches.h"
#include "speed_scan/SearchCarController_Cs.h"
#include "speed_scan/SoundClips_Cs.h"

using speedscan::PlayState;

namespace {
// A uniform pick from [from, to] of a list, clamped to the list so a short list never reads
// past its end.
const std::string& Pick(const std::vector<std::string>& lines, int from, int to) {
  // Static because the function returns a reference, which must outlive the call even for an empty
  // list.
  static const std::string none;
  if (lines.empty()) return none;
  const int last = static_cast<int>(lines.size()) - 1;
  const int i = kw::Random::Range(from, to + 1);
  return lines[i < 0 ? 0 : (i > last ? last : i)];
}
}  // namespace

UIManager_CS::Mood UIManager_CS::MoodFor(const DriverDialogues& d, CarState state, int verdict) {
  if (verdict < 0 || verdict > 2) return {};
  switch (state) {
    case CarState::Good: {
      const Mood rows[3] = {{&d.goodMoodtext, 0}, {&d.avgPlayerMoodText, 1}, {&d.badPlayerMoodText, 2}};
      return rows[verdict];
    }
    case CarState::Fine: {
      const Mood rows[3] = {{&d.avgDriverMoodText, 1}, {&d.goodMoodtext, 0}, {&d.avgDriverMoodText, 1}};
      return rows[verdict];
    }
    case CarState::Bad: {
      const Mood rows[3] = {{&d.badDriverMoodText, 2}, {&d.badDriverMoodText, 1}, {&d.goodMoodtext, 0}};
      return rows[verdict];
    }
  }
  // Reached when the state is none of the three classes, which can happen because OpenRecord casts
  // its number unchecked.
  return {};
}

const char* UIManager_CS::TypeLine(int carType) {
  switch (static_cast<CarType>(carType)) {
    case CarType::RewardedCar: return "Car is carying a gift for you";
    case CarType::IsSmokeCar: return "Car is polluting the enviroment";
    case CarType::isFireCar: return "Car On Fire";
    case CarType::isOverSpeeder: return "OverSpeeder, Driving Rashly in the city";
    default: return nullptr;
  }
}

kw::Text* UIManager_CS::MoodLine(int i) const {
  if (i < 0 || i >= static_cast<int>(_MoodText.size()) || !_MoodText[i]) return nullptr;
  return _MoodText[i]->GetComponentInChildren<kw::Text>(true);
}

void UIManager_CS::ShowMood(int i, bool on) {
  if (i >= 0 && i < static_cast<int>(_MoodText.size())) kw::SetActive(_MoodText[i], on);
}

void UIManager_CS::Start() {
  kw::SetActive(_FlashScene, false);
}

void UIManager_CS::OnGameStart() {
  kw::SetActive(_FlashScene, false);
  kw::SetActive(ObjectiveBox, true);
  LevelScript_CS* level = LevelScript_CS::Instance();
  if (level && level->isTutorial) {
    PlayState(ObjectiveBox, "ObjectiveAnim");
    if (_SpikeButton) _SpikeButton->interactable = false;
  } else {
    PlayState(ObjectiveBox, "ObjectiveAnim1");
  }
  if (SoundClips_Cs* clips = SoundClips_Cs::Instance()) clips->PlaySound(clips->_WalkyTalkySound);
}

void UIManager_CS::ChangeDataBase(int _CarState, int _carType) {
  // One record per stop: a second call while one is opening (two outcomes of the same stop)
  // changes nothing.
  if (recordOpening_) return;
  StartAsync(OpenRecord(_CarState, _carType));
}

kw::Task UIManager_CS::OpenRecord(int carState, int carType) {
  // Raised before the first wait and lowered after the last, so further calls are dropped for the
  // whole opening, 750 + 400 + 800 milliseconds.
  recordOpening_ = true;
  if (_CitizenIDS && !_CitizenIDS->_character.empty()) {
    const int last = static_cast<int>(_CitizenIDS->_character.size()) - 1;
    int pick = kw::Random::Range(0, kDrivers);
    // With five citizens, draws 4 to 10 all land on the last one.
    if (pick > last) pick = last;
    _Character = _CitizenIDS->_character[pick];
    if (_CharacterSprite) _CharacterSprite->sprite = _Character._Image;
    if (_NameText) _NameText->text = _Character.name;
    if (_LicenceText) _LicenceText->text = "Licence valid to " + _Character.licenseExpiry;
  } else {
    kw::Debug::LogError("Driver record: the scene has no citizens to draw");
  }
  _CarStateType = static_cast<CarState>(carState);
  // Guards the sprite index and the choice of prompt list; a class outside 0 to 2 leaves the
  // earlier prompts and sprites in place.
  if (carState >= 0 && carState <= 2) {
    for (auto& image : _PromtSpriteToChange)
      if (image && carState < static_cast<int>(_PromtSprite.size())) image->sprite = _PromtSprite[carState];
    if (_CarDetials && _PromtText.size() >= 3) {
      const auto& lines = carState == 0   ? _CarDetials->_GoodPrompts
                          : carState == 1 ? _CarDetials->_FinePrompts
                                          : _CarDetials->_BadPrompts;
      if (_PromtText[0]) _PromtText[0]->text = Pick(lines, 0, 3);
      if (_PromtText[1]) _PromtText[1]->text = Pick(lines, 4, 8);
      if (_PromtText[2]) _PromtText[2]->text = Pick(lines, 9, 10);
    }
  }
  // Runs after the class prompts so that a special car type replaces the drawn first line; the
  // other two lines stay as drawn.
  if (const char* line = TypeLine(carType); line && !_PromtText.empty() && _PromtText[0])
    _PromtText[0]->text = line;

  PlayState(_TransitionUI, "TransitionFadeIn");
  co_await kw::Delay{750};
  // The stop is set up only after the fade-in has had its 750 milliseconds, so the car's move is
  // not seen on the open road.
  if (ActionManager_Cs* actions = ActionManager_Cs::Instance()) actions->SetPullOverLocation();
  if (PlayerController_CS* pc = PlayerController_CS::Instance())
    kw::SetActive(pc->policeSiren, false);
  co_await kw::Delay{400};
  kw::SetActive(_PullOverPopUp, true);
  if (CameraFollow_CS* cam = CameraFollow_CS::Instance()) {
    // Moves still running are stopped first, as one could carry the camera away from the pull-over
    // view.
    cam->StopMoves();
    cam->setPullOverCam();
  }
  if (SearchCarController_Cs* look = SearchCarController_Cs::Instance()) {
    look->isControlable = true;
    look->SetEnabled(true);
  }
  kw::SetActive(_FlashScene, false);
  co_await kw::Delay{800};
  PlayState(_TransitionUI, "TransitionFadeOut");
  recordOpening_ = false;
}

void UIManager_CS::MoodTextEnable(int type) {
  StartAsync(Verdict(type));
}

kw::Task UIManager_CS::Verdict(int type) {
  kw::Debug::Log("Mood Text Plus Sound Enabled once");
  if (SoundManager* sound = SoundManager::Instance()) sound->PlayEffectSound(sound->letgo);
  if (_MoodDialogues) {
    const Mood mood = MoodFor(*_MoodDialogues, _CarStateType, type);
    // A missing mood or text object skips just the reply; the verdict still runs on to LetGo.
    if (kw::Text* line = mood.lines ? MoodLine(mood.moodLine) : nullptr) {
      // Written before the line is shown, so the words of an earlier stop do not flash up.
      line->text = Pick(*mood.lines, 0, static_cast<int>(mood.lines->size()) - 1);
      ShowMood(mood.moodLine, true);
    }
  }
  // Hidden before the wait, so the judgement bar is gone while this verdict plays out.
  kw::SetActive(_ActionUI2, false);
  co_await kw::Delay{3000};
  // LetGo follows every verdict, a fine or an arrest included. The manager is looked up after the
  // wait because it may have gone in those three seconds.
  if (ActionManager_Cs* actions = ActionManager_Cs::Instance()) actions->LetGo();
}
