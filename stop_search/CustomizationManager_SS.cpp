/*
 * Keeps the stored outfit, the officer in the scene and two panels in step. Start dresses the
 * officer and fills in missing keys; the level's event opens the offer, whose two answers both
 * lead to OnLevelCompleted_. On the selection stage showingPoliceLadyIndex is the figure being
 * looked at, while the stored variant is the one worn: the arrows change the first through Walk,
 * and Select or Claim copies it into the second. offerAnswered_ and walking_ keep repeated clicks
 * from starting a sequence twice.
 */
#include "stop_search/CustomizationManager_SS.h"

#include "engine_api/Debug.h"
#include "engine_api/PlayerPrefs.h"
#include "engine_api/RefHelpers.h"
#include "engine_api/Transform.h"
#include "patrol_hud/UIController.h"
#include "services/Adscaller_GP.h"
#include "stop_search/LerpToPose.h"
#include "stop_search/LevelController_SS.h"
#include "stop_search/ReferenceManager_SS.h"
#include "stop_search/StopSearchShared.h"

// With 4 outfits, 3 passes through, while 4 or -1 logs an error that names its source and becomes
// 0.
int CustomizationManager_SS::Clamped(int variant, const char* what) const {
  if (variant >= 0 && variant < numOfPoliceLadies) return variant;
  kw::Debug::LogError(std::string("Officer outfits: ") + what + " " + std::to_string(variant) +
                      " is not one of the " + std::to_string(numOfPoliceLadies) +
                      " outfits; outfit 0 is used");
  return 0;
}

int CustomizationManager_SS::currentPoliceVariant() const {
  return Clamped(kw::PlayerPrefs::GetInt(currentPoliceVariantPref, 0), "stored outfit");
}

void CustomizationManager_SS::SetCurrentPoliceVariant(int variant) {
  kw::PlayerPrefs::SetInt(currentPoliceVariantPref, variant);
  kw::PlayerPrefs::Save();
}

// Without a manager there is no outfit count to check against, so the stored number comes back as
// it is.
int CustomizationManager_SS::CurrentVariant() {
  if (CustomizationManager_SS* c = Instance()) return c->currentPoliceVariant();
  return kw::PlayerPrefs::GetInt("currentPoliceVariantPref", 0);
}

void CustomizationManager_SS::OnEnable() {
  Listen(LevelController_SS::onShowCustPanel(), [this] { ShowLevelCompleteCustomizationPanel(); });
}

void CustomizationManager_SS::Start() {
  InitPoliceVariant();
  InitPrefs();
  showingPoliceLadyIndex = currentPoliceVariant();
}

void CustomizationManager_SS::InitPoliceVariant() {
  const int current = currentPoliceVariant();
  if (kw::Animator* figure = policeParent.Get()) {
    // Read once only: after variant 3 has been worn the figure holds the other skeleton, and
    // reading it again would lose its own.
    if (!ownAvatarKept_) {
      ownAvatar_ = figure->avatar;
      ownAvatarKept_ = true;
    }
    // Variant 3 moves on another skeleton; every other outfit gets the figure's own back.
    figure->avatar = current == 3 ? cheerleaderAvater : ownAvatar_;
  }
  // All models go off before one goes on, so a change of outfit cannot leave two showing. An index
  // beyond the list shows none.
  for (auto& model : policeVariants) kw::SetActive(model, false);
  if (current < static_cast<int>(policeVariants.size()))
    if (kw::GameObject* model = policeVariants[current].Get()) {
      model->transform().SetAsFirstSibling();
      model->SetActive(true);
    }
}

void CustomizationManager_SS::InitPrefs() {
  // Only absent keys are written, so outfits unlocked in an earlier session stay unlocked.
  for (int n = 1; n < numOfPoliceLadies; ++n)
    if (!kw::PlayerPrefs::HasKey(LockKey(n))) kw::PlayerPrefs::SetInt(LockKey(n), 0);
  if (!kw::PlayerPrefs::HasKey(LockKey(0))) kw::PlayerPrefs::SetInt(LockKey(0), 1);
  if (!kw::PlayerPrefs::HasKey(currentPoliceVariantPref)) {
    kw::PlayerPrefs::SetInt(currentPoliceVariantPref, 0);
    kw::PlayerPrefs::Save();
  }
}

// ---- The offer after an arrest ----

void CustomizationManager_SS::ShowLevelCompleteCustomizationPanel() {
  LevelController_SS* level = LevelController_SS::Instance();
  if (!level || level->levelCompleteCustomizationType != LevelCompleteCustomizationType::policeLady)
    return;
  const int n = Clamped(level->customizationPoliceLadyNum, "offered outfit");
  // An outfit already unlocked leaves nothing to offer, so the level completes at once.
  if (kw::PlayerPrefs::GetInt(LockKey(n), 0) != 0) {
    if (UIController* ui = UIController::Instance()) ui->OnLevelCompleted_();
    return;
  }
  // Rearms both answers for this showing of the panel.
  offerAnswered_ = false;
  kw::SetActive(levelCompleteCustomizationPanel, true);
  OfferButtons(true);
  for (auto& preview : policeLadiesLevelCompletePanel) kw::SetActive(preview, false);
  if (n < static_cast<int>(policeLadiesLevelCompletePanel.size()))
    kw::SetActive(policeLadiesLevelCompletePanel[n], true);
}

void CustomizationManager_SS::OfferButtons(bool shown) {
  kw::SetActive(offerClaimBttn, shown);
  kw::SetActive(offerNoThanksBttn, shown);
}

void CustomizationManager_SS::OnLevelCompletePoliceLadyCustNoThanksClicked() {
  if (offerAnswered_) return;
  offerAnswered_ = true;
  OfferButtons(false);
  kw::SetActive(levelCompleteCustomizationPanel, false);
  if (UIController* ui = UIController::Instance()) ui->OnLevelCompleted_();
}

void CustomizationManager_SS::OnNewPoliceVariantClaimed() {
  LevelController_SS* level = LevelController_SS::Instance();
  // A missing level returns before the flag is set, so the offer can still be answered.
  if (offerAnswered_ || !level) return;
  // Claimed: neither answer can be given again, so the level ends exactly once.
  offerAnswered_ = true;
  OfferButtons(false);
  if (kw::GameObject* fx = fireworks.Get()) {
    // As a child of the panel, the fireworks disappear when ClaimSequence hides it.
    if (kw::GameObject* panel = levelCompleteCustomizationPanel.Get())
      fx->transform().SetParent(&panel->transform(), true);
    fx->SetActive(true);
  }
  StartAsync(ClaimSequence(Clamped(level->customizationPoliceLadyNum, "offered outfit")));
}

kw::Task CustomizationManager_SS::ClaimSequence(int variant) {
  co_await kw::Delay{2000};
  kw::SetActive(levelCompleteCustomizationPanel, false);
  if (UIController* ui = UIController::Instance()) {
    // The complete panel's Adscaller_GP is switched off before OnLevelCompleted_ runs, and only on
    // this path; declining the offer does not touch it.
    if (kw::GameObject* complete = ui->completePanel.Get())
      if (auto* interstitial = complete->GetComponent<Adscaller_GP>()) interstitial->SetEnabled(false);
    ui->OnLevelCompleted_();
  }
  SetCurrentPoliceVariant(variant);
  kw::PlayerPrefs::SetInt(LockKey(variant), 1);
}

// ---- The selection stage ----

kw::Animator* CustomizationManager_SS::Figure(int index) const {
  // Gives null for a bad index as well as for an empty slot, so callers need to test only the
  // pointer.
  if (index < 0 || index >= static_cast<int>(selectionPoliceLadies.size())) return nullptr;
  return selectionPoliceLadies[index].Get();
}

void CustomizationManager_SS::OnMainMenuCustomizationBttnClicked() {
  ss::PlayButtonTap();
  if (UIController* ui = UIController::Instance()) kw::SetActive(ui->mainmenuPanel, false);
  kw::SetActive(mainMenuCustomizationPanel, true);
  if (ReferenceManager_SS* refs = ReferenceManager_SS::Instance())
    if (kw::Button* play = refs->taptoplayBttn.Get()) play->gameObject().SetActive(false);
  if (kw::Animator* officer = policeParent.Get()) officer->gameObject().SetActive(false);
  kw::SetActive(selectionPoliceLadiesParent, true);
  // Starts from the outfit worn, whatever figure was last looked at; UpdateArrows below depends on
  // this index.
  showingPoliceLadyIndex = currentPoliceVariant();
  for (auto& figure : selectionPoliceLadies)
    if (kw::Animator* f = figure.Get()) f->gameObject().SetActive(false);
  if (kw::Animator* figure = Figure(showingPoliceLadyIndex); figure && midPos) {
    figure->transform().SetPositionAndRotation(midPos->transform().position(),
                                               midPos->transform().rotation());
    figure->gameObject().SetActive(true);
    figure->Play("Idle");
  }
  UpdateArrows();
  kw::SetActive(mmcDressedBttn, true);
  kw::SetActive(mmcSelectBttn, false);
  kw::SetActive(mmcClaimBttn, false);
}

// Reverses the switches made on opening. Browsing without Select or Claim stores nothing, so the
// officer then returns in the same outfit.
void CustomizationManager_SS::OnMainMenuCustomizationPanelClosed() {
  ss::PlayButtonTap();
  kw::SetActive(mainMenuCustomizationPanel, false);
  if (UIController* ui = UIController::Instance()) kw::SetActive(ui->mainmenuPanel, true);
  if (ReferenceManager_SS* refs = ReferenceManager_SS::Instance())
    if (kw::Button* play = refs->taptoplayBttn.Get()) play->gameObject().SetActive(true);
  if (kw::Animator* officer = policeParent.Get()) officer->gameObject().SetActive(true);
  kw::SetActive(selectionPoliceLadiesParent, false);
}

void CustomizationManager_SS::MMCButtonsState(bool dressed, bool select, bool claim, bool next,
                                              bool previous) {
  kw::SetActive(mmcDressedBttn, dressed);
  kw::SetActive(mmcSelectBttn, select);
  kw::SetActive(mmcClaimBttn, claim);
  kw::SetActive(mmcNextBttn, next);
  kw::SetActive(mmcPreviousBttn, previous);
}

// With four figures, index 0 offers only Next, index 3 only Previous, and 1 and 2 offer both.
void CustomizationManager_SS::UpdateArrows() {
  const int m = static_cast<int>(selectionPoliceLadies.size());
  const int i = showingPoliceLadyIndex;
  kw::SetActive(mmcPreviousBttn, i > 0);
  kw::SetActive(mmcNextBttn, i < m - 1);
}

// Exactly one of the three buttons shows: worn wins over unlocked, and unlocked over locked.
void CustomizationManager_SS::ActionButtons() {
  const int i = showingPoliceLadyIndex;
  const bool dressed = i == currentPoliceVariant();
  const bool unlocked = kw::PlayerPrefs::GetInt(LockKey(i), 0) == 1;
  kw::SetActive(mmcDressedBttn, dressed);
  kw::SetActive(mmcSelectBttn, !dressed && unlocked);
  kw::SetActive(mmcClaimBttn, !dressed && !unlocked);
}

void CustomizationManager_SS::OnMMCNextClicked() {
  const int m = static_cast<int>(selectionPoliceLadies.size());
  if (walking_) return;
  if (showingPoliceLadyIndex >= m - 1) {
    UpdateArrows();
    return;
  }
  StartAsync(Walk(showingPoliceLadyIndex, showingPoliceLadyIndex + 1));
}

void CustomizationManager_SS::OnMMCPreviousClicked() {
  if (walking_) return;
  if (showingPoliceLadyIndex <= 0) {
    UpdateArrows();
    return;
  }
  StartAsync(Walk(showingPoliceLadyIndex, showingPoliceLadyIndex - 1));
}

// Going from 1 to 2, the new figure enters at rightPos while the old one turns by -90 degrees and
// leaves towards leftPos; going back mirrors this.
kw::Task CustomizationManager_SS::Walk(int from, int to) {
  kw::Animator* leaving = Figure(from);
  kw::Animator* coming = Figure(to);
  kw::GameObject* enter = (to > from ? rightPos : leftPos).Get();
  kw::GameObject* exit = (to > from ? leftPos : rightPos).Get();
  kw::GameObject* mid = midPos.Get();
  // Checked before walking_ is set, so a missing figure or marker does not block later clicks.
  if (!leaving || !coming || !enter || !exit || !mid) co_return;
  walking_ = true;
  ss::PlayButtonTap();
  // Hidden during the walk, so Select and Claim cannot act on the old index while the figures
  // change places.
  MMCButtonsState(false, false, false, false, false);
  coming->transform().SetPositionAndRotation(enter->transform().position(), enter->transform().rotation());
  coming->gameObject().SetActive(true);
  coming->Play("Walking");
  leaving->Play("Walking");
  // Holds the entry marker's rotation; the turn to the rotation of midPos is left to the shorter
  // move below.
  StartLerpToPose(*this, 1.5f, mid->transform().position(), coming->transform().rotation(),
                  &coming->gameObject(), false);
  kw::Vec3 turn = leaving->transform().eulerAngles();
  turn.y += to > from ? -90.0f : 90.0f;
  StartLerpToPose(*this, 1.5f, exit->transform().position(), kw::Euler(turn), &leaving->gameObject(),
                  false);
  co_await kw::Delay{1000};
  if (!coming->IsLive() || !mid) co_return;
  // Begun at 1.0 s and lasting 0.5 s, this turn is timed to end with the first move at 1.5 s, when
  // the second delay is over too.
  StartLerpToPose(*this, 0.5f, mid->transform().position(), mid->transform().rotation(),
                  &coming->gameObject(), false);
  co_await kw::Delay{500};
  coming->Play("Idle");
  leaving->Play("Idle");
  // Updated before the two calls below, which choose the buttons from it.
  showingPoliceLadyIndex = to;
  walking_ = false;
  ActionButtons();
  UpdateArrows();
}

void CustomizationManager_SS::OnMMCSelectClicked() {
  kw::SetActive(particles, true);
  // Stored first because InitPoliceVariant below dresses the scene's officer from the stored
  // value.
  SetCurrentPoliceVariant(showingPoliceLadyIndex);
  kw::SetActive(mmcDressedBttn, true);
  kw::SetActive(mmcSelectBttn, false);
  kw::SetActive(mmcClaimBttn, false);
  UpdateArrows();
  if (kw::Animator* figure = Figure(showingPoliceLadyIndex)) figure->Play("Victory");
  InitPoliceVariant();
}

void CustomizationManager_SS::OnMMCClaimClicked() {
  // The unlock comes first; the rest of a claim is an ordinary selection, including its Save.
  kw::PlayerPrefs::SetInt(LockKey(showingPoliceLadyIndex), 1);
  OnMMCSelectClicked();
}
