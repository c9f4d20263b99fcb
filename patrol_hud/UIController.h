#pragma once
// The HUD controller of every gameplay scene: the cash display and its count-up, the day-number
// texts, the level-complete panel with its spinning reward multiplier, the settings pause, the
// screen fade, the free-cash offer, the level skip, the chase start and the driver's mood line.
// It also owns the fine and licence panels of the patrol mode and fills the scan and action
// panels' driver details.
#include <string>
#include <vector>

#include "engine_api/Coroutine.h"
#include "engine_api/GameObject.h"
#include "engine_api/Object.h"
#include "engine_api/UI.h"
#include "frame/SceneSingleton.h"

class UIController : public SceneSingleton<UIController> {
 public:
  // Panels and objects.
  kw::Ref<kw::GameObject> mainCanvas;
  kw::Ref<kw::GameObject> completePanel;
  kw::Ref<kw::GameObject> settingsPanel;
  kw::Ref<kw::Slider> volumeSlider;  // effects volume; read by the sound manager
  kw::Ref<kw::Slider> musicSlider;
  kw::Ref<kw::GameObject> mainmenuPanel;
  kw::Ref<kw::GameObject> getcashPanel;
  kw::Ref<kw::GameObject> gameplayPanel;
  kw::Ref<kw::GameObject> onScanPanel;
  kw::Ref<kw::GameObject> actionPanel;
  kw::Ref<kw::GameObject> inspectDrivingLicensePanel;
  kw::Ref<kw::GameObject> finePanel;
  kw::Ref<kw::GameObject> loadingPanel;
  kw::Ref<kw::GameObject> fadeOutGameStart;
  kw::Ref<kw::GameObject> fadeInLevelEnd;
  kw::Ref<kw::GameObject> fade;  // the colour of the image on its first child fades
  kw::Ref<kw::GameObject> chaseButton;
  kw::Ref<kw::GameObject> touchPad;
  kw::Ref<kw::GameObject> cashGetAnimationGO;
  kw::Ref<kw::GameObject> spinParent;  // the multiplier needle; its animation drives the multiplier
  kw::Ref<kw::GameObject> goodMood;
  kw::Ref<kw::GameObject> avgMood;
  kw::Ref<kw::GameObject> badMood;
  // Targets of the scene's own button bindings only.
  kw::Ref<kw::GameObject> exitPanel;
  kw::Ref<kw::GameObject> carSelectionPanel;
  kw::Ref<kw::GameObject> playButton;
  kw::Ref<kw::GameObject> upgradeButton;
  kw::Ref<kw::GameObject> saveButton;

  // Texts.
  kw::Ref<kw::Text> cashText;
  kw::Ref<kw::Text> dayNumTextMenu;
  kw::Ref<kw::Text> dayNumTextGameplay;
  kw::Ref<kw::Text> earnedCashText;
  kw::Ref<kw::Text> multipliedCashText;

  // Candidate rewards for finishing a level in this scene (at least one).
  std::vector<int> levelEarnings;

  // Fine panel.
  kw::Ref<kw::Slider> fineSlider;
  kw::Ref<kw::GameObject> simpleFineParent;
  kw::Ref<kw::GameObject> adFineParent;
  kw::Ref<kw::GameObject> simpleTicket;
  kw::Ref<kw::GameObject> adTicket;
  kw::Ref<kw::Text> simpleFineText;
  kw::Ref<kw::Text> adFineText;
  kw::Ref<kw::GameObject> adCollectFineAnim;      // carries the clip player of the ad collect button
  kw::Ref<kw::GameObject> simpleCollectFineAnim;  // held, not played
  std::vector<int> fineValues;  // candidate opening fines (at least one)

  // Licence panel.
  std::vector<kw::Ref<kw::Text>> licenseName;
  std::vector<kw::Ref<kw::Text>> licenseExpiryDate;
  kw::Ref<kw::GameObject> buttonsFirst;
  kw::Ref<kw::GameObject> buttonsAfterSuspiciousClicked;
  kw::Ref<kw::GameObject> buttonsAfterLicenseHighlightedCorrectly;
  kw::Ref<kw::Image> nameCollider;  // touch areas over the name and the expiry date
  kw::Ref<kw::Image> dateCollder;
  kw::Ref<kw::GameObject> scratchCard;  // carries the erase-to-reveal layer
  kw::Ref<kw::Text> driverBubbleText;
  kw::Ref<kw::Text> driverBubbleLicense;

  // Scan and action panels.
  std::vector<kw::Ref<kw::Image>> characterImage;
  std::vector<kw::Ref<kw::Text>> prompt1Text;
  std::vector<kw::Ref<kw::Text>> prompt2Text;
  std::vector<kw::Ref<kw::Text>> prompt3Text;
  std::vector<kw::Ref<kw::Image>> promptBG;
  kw::Ref<kw::GameObject> carDetailsParent;
  kw::Ref<kw::GameObject> buttonsParent;
  kw::Ref<kw::GameObject> carDetailsParentOnScan;
  kw::Ref<kw::GameObject> buttonsParentOnScan;

  // Runtime state.
  int earnedCash = 0;
  int cashMultiplier = 0;
  int multipliedCash = 0;
  int currentCash = 0;
  int targetDisplayCash = 0;
  int fineValue = 0;

  void Awake() override;
  void OnEnable() override;
  void Start() override;

  // Cash, day number, level end.
  void UpdateCash();
  void SetDayNumText(const std::string& text);
  void CashIncrease(int toBeAddedCash);
  // The level end of every mode. Counted once per scene: a later call in the same scene (a
  // second path ending the same level) logs a line and does nothing.
  void OnLevelCompleted_();
  void ShowLevelComplete();
  void ShowMultipliedText(int val);
  void OnGetCashRewardedClicked();
  void OnNoThanksClicked();
  void OnMainMenuGetCashBttnClicked();
  void OnGetCashPanelNoThanksClicked();
  void OnGetCashClaimClicked();
  void OnSkipLevelClicked();
  void OnSettingsClicked();
  void OnSavaClicked();
  void FadeInFadeOut();
  void MoodText(int x, int carState);
  void CarChaseStart();
  void OnUpgradeClicked();
  void OnCollectDailyReward(int value);

  // Fine panel.
  void FineSliderListener();
  void ShowFinePanel();
  void OnFineSliderValueChanged();
  void OnCollectFineClicked();

  // Scan, action and licence panels.
  void ActionAndOnScanGenericUIUpdate(const std::string& characterSprite,
                                      const std::string& prompt1, const std::string& prompt2,
                                      const std::string& prompt3);
  void SetNameAndExpiryLicense(const std::string& name, const std::string& expiry);
  void OnActionPanelOpened();
  void AfterScanPanelOpened();
  void OnCheckLicneseClicked();
  void OnSuspiciousClicked();
  void OnWrongNameLicenseClicked();
  void OnWrongDateLicenseClicked();
  void OnApproveLicenseClicked();
  void OnArrestLicenseClicked();
  void ReesetLicensePanel();

  // The fine a slider position stands for: up to 60 in the plain range, five times the amount
  // from 0.6 on; computed in 32-bit float and rounded up.
  static int FineForSliderValue(float v);
  static constexpr float kAdFineThreshold = 0.6f;
  // How long a mood line stays up (each mood object hides itself, patrol_hud/MoodLine.h).
  static constexpr int kMoodStayMilliseconds = 1500;

  // True once this scene's level has been counted, completed or skipped.
  bool levelCompleted() const { return levelCompleted_; }

 private:
  void ShowMoodLine(const kw::Ref<kw::GameObject>& moodObject,
                    const std::vector<std::string>& lines);
  kw::Task LoadNextLevelAfter(int milliseconds);
  kw::Task PauseAfterSettingsOpened(int ticket);
  kw::Task AdAreaShown();
  kw::Task PlainAreaShown();
  kw::Task ArrestMoodLine();
  kw::Coroutine CashCountUp(int amount);
  kw::Coroutine LevelCompleteSequence();
  kw::Coroutine FadeIn();
  kw::Coroutine FadeOut();
  kw::Coroutine FadeTo(float alpha);
  void SetFineText(const kw::Ref<kw::Text>& text);

  bool fineHandlerRegistered_ = false;
  bool levelCompleted_ = false;  // a scene counts its level once, whichever path gets there first
  int settingsTicket_ = 0;  // bumped on every open and close of the settings panel
};
