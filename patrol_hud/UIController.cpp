#include "patrol_hud/UIController.h"
#include "frame/StoredSum.h"

#include <cmath>
#include <string>

#include "engine_api/Animation.h"
#include "engine_api/Debug.h"
#include "engine_api/Effects.h"
#include "engine_api/Random.h"
#include "engine_api/SceneManager.h"
#include "engine_api/Time.h"
#include "frame/GameController.h"
#include "frame/ModeType.h"
#include "frame/PrefsManager.h"
#include "patrol/ChaseAIManager.h"
#include "patrol/GameManager.h"
#include "patrol/ScanManager.h"
#include "patrol_hud/UIManager.h"
#include "engine_api/RefHelpers.h"
#include "presentation/SoundManager.h"
#include "services/LevelEvents.h"
#include "stop_search/LicenseInteraction.h"

namespace {

using kw::SetActive;
using kw::SetText;

// The licence's touch areas catch touches only while the player may point at a detail.
void SetTouchArea(const kw::Ref<kw::Image>& area, bool on) {
  if (!area) return;
  area->SetEnabled(on);
  area->raycastTarget = on;
}

void SetScale(const kw::Ref<kw::GameObject>& go, float s) {
  if (go) go->transform().SetLocalScale(kw::Vec3(s));
}

void PlayClip(const kw::Ref<kw::GameObject>& go, const char* clip) {
  if (!go) return;
  if (auto* anim = go->GetComponent<kw::Animation>()) anim->Play(clip);
}

SoundManager* Sound() { return SoundManager::Instance(); }

const DriverDialogues* Dialogues() {
  UIManager* ui = UIManager::Instance();
  return ui ? ui->_DriverDialogues.get() : nullptr;
}

}  // namespace

void UIController::Awake() {
  BindMessage("ShowMultipliedText", [this](const kw::MessageArg& a) {
    if (auto* v = std::get_if<int>(&a)) ShowMultipliedText(*v);
  });
  BindMessage("FadeInFadeOut", [this](const kw::MessageArg&) { FadeInFadeOut(); });
}

void UIController::OnEnable() {
  Listen(LicenseInteraction::onTouchedName(), [this] { OnWrongNameLicenseClicked(); });
  Listen(LicenseInteraction::onTouchedExpDate(), [this] { OnWrongDateLicenseClicked(); });
}

void UIController::Start() {
  UpdateCash();
  if (!levelEarnings.empty())
    earnedCash = levelEarnings[kw::Random::Range(0, static_cast<int>(levelEarnings.size()))];
  SetText(earnedCashText, std::to_string(earnedCash));
  FineSliderListener();
  SetDayNumText(std::to_string(PrefsManager::ShownLevelNumber()));
  if (kw::SceneManager::GetActiveSceneBuildIndex() == static_cast<int>(ModeType::MainGame))
    SetActive(mainmenuPanel, true);
}

// ---- Cash and day number ----

void UIController::UpdateCash() { SetText(cashText, std::to_string(PrefsManager::GetCash())); }

void UIController::SetDayNumText(const std::string& text) {
  SetText(dayNumTextMenu, text);
  SetText(dayNumTextGameplay, text);
}

void UIController::CashIncrease(int toBeAddedCash) { StartCoroutine(CashCountUp(toBeAddedCash)); }

kw::Coroutine UIController::CashCountUp(int amount) {
  if (cashGetAnimationGO) {
    if (mainCanvas) cashGetAnimationGO->transform().SetParent(&mainCanvas->transform());
    cashGetAnimationGO->SetActive(true);
  }
  co_await kw::WaitForSecondsRealtime{1.0f};
  // The balance is stored before the number moves, so a level load during the count loses nothing.
  const int old = PrefsManager::GetCash();
  const int total = StoredSum::Add(old, amount, "Cash");
  PrefsManager::SetCash(total);
  currentCash = old;
  targetDisplayCash = total;
  auto* sound = Sound();
  // The real-time wait resumes in the middle of a frame, so the first end-of-frame wait comes in
  // that same frame: one step per frame means skipping an end of frame that already had its step.
  long long stepFrame = -1;
  while (currentCash < targetDisplayCash) {
    if (kw::Time::frameCount() == stepFrame) {
      co_await kw::EndOfFrame{};
      continue;
    }
    stepFrame = kw::Time::frameCount();
    // Scaled frame time: the count halts while the game is paused.
    const int step = kw::Mathf::CeilToInt(kw::Time::deltaTime() * 3000.0f);
    currentCash = kw::Mathf::Clamp(StoredSum::Add(currentCash, step, "Cash"), 0, targetDisplayCash);
    SetText(cashText, std::to_string(currentCash));
    if (sound) sound->PlayEffectSound(sound->textAudio);
    co_await kw::EndOfFrame{};
  }
  SetText(cashText, std::to_string(targetDisplayCash));
  UpdateCash();
}

void UIController::OnCollectDailyReward(int value) {
  SetActive(finePanel, false);
  CashIncrease(value);
}

// ---- Level end ----

void UIController::OnLevelCompleted_() { ShowLevelComplete(); }

void UIController::ShowLevelComplete() {
  if (levelCompleted_) {
    kw::Debug::Log("Level already complete in this scene; the second level end is ignored");
    return;
  }
  levelCompleted_ = true;
  StartCoroutine(LevelCompleteSequence());
}

kw::Coroutine UIController::LevelCompleteSequence() {
  if (auto* sound = Sound()) {
    if (sound->musicSource) sound->musicSource->Stop();
    sound->PlayEffectSound(sound->levelCompleteAudio);
    sound->PlayMusic(sound->confettiAudio);
  }
  SetActive(completePanel, true);

  // The number shown during this level.
  const int n = PrefsManager::ShownLevelNumber();
  if (GameController* gc = GameController::Instance()) {
    gc->AdvanceLevel();
  } else {
    // No level controller in this run (a scene opened on its own): still count the level.
    PrefsManager::SetFakeLevelPref(PrefsManager::ShownLevelNumber());
  }
  LevelEvents::LevelCompleted(n);
  co_await kw::NextFrame{};
}

void UIController::ShowMultipliedText(int val) {
  cashMultiplier = val;
  SetText(multipliedCashText, std::to_string(StoredSum::Multiply(val, earnedCash, "The level reward")));
}

void UIController::OnGetCashRewardedClicked() {
  if (auto* sound = Sound()) sound->PlayEffectSound(sound->cashGoingUp);
  if (spinParent) {
    if (auto* anim = spinParent->GetComponent<kw::Animator>()) anim->SetEnabled(false);
    if (auto* anim = spinParent->GetComponent<kw::Animation>()) anim->SetEnabled(false);
  }
  multipliedCash = StoredSum::Multiply(earnedCash, cashMultiplier, "The level reward");
  CashIncrease(multipliedCash);
  StartAsync(LoadNextLevelAfter(1500));
}

void UIController::OnNoThanksClicked() {
  if (auto* sound = Sound()) sound->PlayEffectSound(sound->cashGoingUp);
  multipliedCash = earnedCash;
  CashIncrease(multipliedCash);
  StartAsync(LoadNextLevelAfter(1500));
}

kw::Task UIController::LoadNextLevelAfter(int milliseconds) {
  co_await kw::Delay{milliseconds};
  if (GameController* gc = GameController::Instance()) gc->LoadLevel();
}

// A skip counts the level like its completion, and a scene counts its level once: a skip after
// the level was completed (or skipped) here only loads the next level.
void UIController::OnSkipLevelClicked() {
  GameController* gc = GameController::Instance();
  if (!gc) return;
  if (levelCompleted_) {
    kw::Debug::Log("Level already complete in this scene; the skip only loads the next level");
  } else {
    levelCompleted_ = true;
    gc->AdvanceLevel();
  }
  gc->LoadLevel();
}

// ---- Main menu, settings, fade ----

void UIController::OnMainMenuGetCashBttnClicked() {
  if (auto* sound = Sound()) sound->PlayButtonTapSound();
  SetActive(mainmenuPanel, false);
  SetActive(getcashPanel, true);
}

void UIController::OnGetCashPanelNoThanksClicked() {
  if (auto* sound = Sound()) sound->PlayButtonTapSound();
  SetActive(mainmenuPanel, true);
  SetActive(getcashPanel, false);
}

void UIController::OnGetCashClaimClicked() {
  if (auto* sound = Sound()) sound->PlayButtonTapSound();
  SetActive(getcashPanel, false);
  SetActive(mainmenuPanel, true);
}

void UIController::OnSettingsClicked() {
  SetActive(settingsPanel, true);
  StartAsync(PauseAfterSettingsOpened(++settingsTicket_));
}

// The pause lands a second after the panel opens, unless the panel was closed (or opened again)
// meanwhile: a pause with no panel to close it would leave the game frozen.
kw::Task UIController::PauseAfterSettingsOpened(int ticket) {
  co_await kw::Delay{1000};
  if (ticket == settingsTicket_ && kw::SwitchedOn(settingsPanel)) kw::Time::SetTimeScale(0.0f);
}

void UIController::OnSavaClicked() {
  ++settingsTicket_;
  SetActive(settingsPanel, false);
  kw::Time::SetTimeScale(1.0f);
}

void UIController::FadeInFadeOut() {
  StartCoroutine(FadeIn());
  StartCoroutine(FadeOut());
}

namespace {
kw::Image* FadeImage(const kw::Ref<kw::GameObject>& fade) {
  if (!fade || fade->transform().childCount() == 0) return nullptr;
  return fade->transform().GetChild(0)->gameObject().GetComponent<kw::Image>();
}
}  // namespace

// Blends the fade image's alpha to `alpha` over half a second. It counts unscaled time, but once
// per physics step, so it slows with the time scale and halts in a pause.
kw::Coroutine UIController::FadeTo(float alpha) {
  kw::Image* image = FadeImage(fade);
  if (!image) co_return;
  kw::Ref<kw::Image> img(image);
  const kw::Color from = image->color;
  kw::Color to = from;
  to.a = alpha;
  float elapsed = 0.0f;
  while (elapsed < 0.5f) {
    co_await kw::NextFixedUpdate{};
    elapsed += kw::Time::unscaledDeltaTime();
    if (img) img->color = kw::Lerp(from, to, elapsed / 0.5f);
  }
}

kw::Coroutine UIController::FadeIn() {
  SetActive(fade, true);
  co_await StartCoroutine(FadeTo(1.0f));
}

kw::Coroutine UIController::FadeOut() {
  co_await kw::WaitForSeconds{1.0f};
  co_await StartCoroutine(FadeTo(0.0f));
  SetActive(fade, false);
}

// ---- Mood lines ----

void UIController::MoodText(int x, int carState) {
  const DriverDialogues* d = Dialogues();
  if (!d || x < 0 || x > 2 || carState < 0 || carState > 2) return;
  // A verdict that fits the driver earns the good mood.
  switch (carState * 3 + x) {
    case 0: ShowMoodLine(goodMood, d->goodMoodtext); break;      // Good, let go
    case 1: ShowMoodLine(avgMood, d->avgPlayerMoodText); break;  // Good, fined
    case 2: ShowMoodLine(badMood, d->badPlayerMoodText); break;  // Good, arrested
    case 3: ShowMoodLine(avgMood, d->avgDriverMoodText); break;  // Avg, let go
    case 4: ShowMoodLine(goodMood, d->goodMoodtext); break;      // Avg, fined
    case 5: ShowMoodLine(badMood, d->badPlayerMoodText); break;  // Avg, arrested
    case 6: ShowMoodLine(badMood, d->badDriverMoodText); break;  // Bad, let go
    case 7: ShowMoodLine(avgMood, d->badDriverMoodText); break;  // Bad, fined
    case 8: ShowMoodLine(goodMood, d->goodMoodtext); break;      // Bad, arrested
    default: break;
  }
}

void UIController::ShowMoodLine(const kw::Ref<kw::GameObject>& moodObject,
                                const std::vector<std::string>& lines) {
  if (!moodObject || lines.empty()) return;
  const std::string& line = lines[kw::Random::Range(0, static_cast<int>(lines.size()))];
  if (auto* text = moodObject->GetComponentInChildren<kw::Text>(true)) text->text = line;
  // The mood object hides itself after its stay.
  moodObject->SetActive(true);
}

// ---- Chase and garage ----

void UIController::CarChaseStart() {
  if (auto* sound = Sound()) {
    sound->PlayButtonTapSound();
    sound->PlayMusic(sound->policeSiren);
  }
  if (auto* chase = ChaseAIManager::Instance()) chase->CarChase();
  SetActive(touchPad, false);
  SetActive(chaseButton, false);
}

void UIController::OnUpgradeClicked() {
  if (auto* gm = GameManager::Instance()) gm->UpgradeHandOnOff(false);
}

// ---- Fine panel ----

int UIController::FineForSliderValue(float v) {
  if (v >= kAdFineThreshold) return kw::Mathf::CeilToInt(v * 100.0f * 5.0f);
  return kw::Mathf::CeilToInt(v * 100.0f);
}

void UIController::FineSliderListener() {
  if (!fineValues.empty())
    fineValue = fineValues[kw::Random::Range(0, static_cast<int>(fineValues.size()))];
  if (!fineHandlerRegistered_ && fineSlider) {
    fineSlider->onValueChanged.AddListener([this](float) { OnFineSliderValueChanged(); });
    fineHandlerRegistered_ = true;
  }
}

void UIController::ShowFinePanel() {
  SetText(simpleFineText, std::to_string(fineValue));
  if (fineSlider) fineSlider->SetValue(static_cast<float>(fineValue) / 100.0f);
  SetActive(finePanel, true);
}

void UIController::OnFineSliderValueChanged() {
  if (!fineSlider) return;
  const float v = fineSlider->value();
  const float ticketScale = 1.0f + v * 4.0f / 10.0f;
  SetScale(simpleTicket, ticketScale);
  SetScale(adTicket, ticketScale);
  if (v >= kAdFineThreshold) {
    if (!kw::SwitchedOn(adFineParent)) {
      SetActive(adFineParent, true);
      SetActive(simpleFineParent, false);
      PlayClip(adCollectFineAnim, "CollectFineBttnAnim1");
      StartAsync(AdAreaShown());
    } else {
      SetFineText(adFineText);
    }
  } else {
    if (!kw::SwitchedOn(simpleFineParent)) {
      SetActive(adFineParent, false);
      SetActive(simpleFineParent, true);
      StartAsync(PlainAreaShown());
    } else {
      SetFineText(simpleFineText);
    }
  }
}

void UIController::SetFineText(const kw::Ref<kw::Text>& text) {
  if (!fineSlider) return;
  fineValue = FineForSliderValue(fineSlider->value());
  SetText(text, std::to_string(fineValue));
}

// After switching areas the new amount shows half a second later; the slider may have moved on
// meanwhile, and the amount follows where it is then.
kw::Task UIController::AdAreaShown() {
  co_await kw::Delay{500};
  PlayClip(adCollectFineAnim, "CollectFineBttnAnim2");
  SetFineText(adFineText);
}

kw::Task UIController::PlainAreaShown() {
  co_await kw::Delay{500};
  SetFineText(simpleFineText);
}

void UIController::OnCollectFineClicked() {
  SetActive(finePanel, false);
  CashIncrease(fineValue);
  FineSliderListener();
}

// ---- Scan, action and licence panels ----

void UIController::ActionAndOnScanGenericUIUpdate(const std::string& characterSprite,
                                                  const std::string& prompt1,
                                                  const std::string& prompt2,
                                                  const std::string& prompt3) {
  for (auto& image : characterImage)
    if (image) image->sprite = characterSprite;
  for (std::size_t i = 0; i < prompt1Text.size(); ++i) {
    SetText(prompt1Text[i], prompt1);
    if (i < prompt2Text.size()) SetText(prompt2Text[i], prompt2);
    if (i < prompt3Text.size()) SetText(prompt3Text[i], prompt3);
  }
}

void UIController::SetNameAndExpiryLicense(const std::string& name, const std::string& expiry) {
  for (std::size_t i = 0; i < licenseName.size(); ++i) {
    SetText(licenseName[i], name);
    if (i < licenseExpiryDate.size()) SetText(licenseExpiryDate[i], expiry);
  }
}

void UIController::OnActionPanelOpened() {
  SetScale(carDetailsParent, 0.0f);
  SetScale(buttonsParent, 0.0f);
}

void UIController::AfterScanPanelOpened() {
  SetScale(carDetailsParentOnScan, 0.0f);
  SetScale(buttonsParentOnScan, 0.0f);
}

namespace {
kw::ScratchCard* Scratch(const kw::Ref<kw::GameObject>& go) {
  return go ? go->GetComponent<kw::ScratchCard>() : nullptr;
}
}  // namespace

void UIController::OnCheckLicneseClicked() {
  SetActive(inspectDrivingLicensePanel, true);
  if (UIManager* ui = UIManager::Instance()) SetActive(ui->_RaceBttn, false);
  SetActive(actionPanel, false);
  SetTouchArea(nameCollider, false);
  SetTouchArea(dateCollder, false);
}

void UIController::OnSuspiciousClicked() {
  SetActive(buttonsAfterSuspiciousClicked, true);
  SetActive(buttonsFirst, false);
  if (auto* card = Scratch(scratchCard)) card->SetInputEnabled(true);
  SetTouchArea(nameCollider, true);
  SetTouchArea(dateCollder, true);
}

void UIController::OnWrongNameLicenseClicked() {
  SetActive(buttonsAfterSuspiciousClicked, false);
  SetActive(buttonsAfterLicenseHighlightedCorrectly, true);
}

void UIController::OnWrongDateLicenseClicked() {
  SetActive(buttonsAfterSuspiciousClicked, false);
  SetActive(buttonsAfterLicenseHighlightedCorrectly, true);
}

void UIController::OnApproveLicenseClicked() {
  const int forged = UIManager::characterLicenseDetail();
  ReesetLicensePanel();
  if (auto* scan = ScanManager::Instance()) scan->OnApproveLicenseGood();
  const DriverDialogues* d = Dialogues();
  if (!d) return;
  if (forged == 0)
    ShowMoodLine(goodMood, d->goodMoodtext);
  else if (forged == 1)
    ShowMoodLine(badMood, d->avgDriverMoodText);
}

void UIController::OnArrestLicenseClicked() {
  const int forged = UIManager::characterLicenseDetail();
  ReesetLicensePanel();
  if (auto* scan = ScanManager::Instance()) scan->OnArrestLicenseClicked();
  if (forged == 0)
    StartAsync(ArrestMoodLine());
  else if (forged == 1)
    if (const DriverDialogues* d = Dialogues()) ShowMoodLine(goodMood, d->goodMoodtext);
}

// Arresting a genuine licence holder: the bad mood for 1500 ms. Should a new scan have drawn a
// forged licence meanwhile, the good mood follows too; the arrest itself is never handed over a
// second time, since the new car was never pulled over.
kw::Task UIController::ArrestMoodLine() {
  const DriverDialogues* d = Dialogues();
  if (!d || !badMood || d->avgPlayerMoodText.empty()) co_return;
  const auto& lines = d->avgPlayerMoodText;
  if (auto* text = badMood->GetComponentInChildren<kw::Text>(true))
    text->text = lines[kw::Random::Range(0, static_cast<int>(lines.size()))];
  badMood->SetActive(true);
  co_await kw::Delay{kMoodStayMilliseconds};
  if (badMood) badMood->SetActive(false);
  if (UIManager::characterLicenseDetail() == 1)
    if (const DriverDialogues* again = Dialogues()) ShowMoodLine(goodMood, again->goodMoodtext);
}

void UIController::ReesetLicensePanel() {
  if (auto* card = Scratch(scratchCard)) {
    card->Clear();
    card->SetInputEnabled(false);
  }
  SetActive(inspectDrivingLicensePanel, false);
  SetActive(buttonsFirst, true);
  SetActive(buttonsAfterSuspiciousClicked, false);
  SetActive(buttonsAfterLicenseHighlightedCorrectly, false);
  SetTouchArea(nameCollider, false);
  SetTouchArea(dateCollder, false);
}
