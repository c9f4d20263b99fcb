#pragma once
// The officer's outfits ("variants", numbered from 0). Variant 0 is free; the others are unlocked
// with a rewarded ad, either on the offer after an arrest (reward code 11) or on the selection
// stage reached from the mode's menu (reward code 12). The chosen variant is stored, dresses the
// officer of the scene and picks the officer who takes part in a shoot-out.
//
// Stored keys: "currentPoliceVariantPref" (the variant in use, 0 by default) and
// "policeLadyLockPref" + n (1 unlocked, 0 locked). A stored variant outside the outfits reads 0.
#include <string>
#include <vector>

#include "engine_api/Animation.h"
#include "engine_api/GameObject.h"
#include "engine_api/Object.h"
#include "frame/SceneSingleton.h"

class CustomizationManager_SS : public SceneSingleton<CustomizationManager_SS> {
 public:
  int numOfPoliceLadies = 4;
  std::string cheerleaderAvater = "Cheerleader";  // the skeleton mapping variant 3 needs
  kw::Ref<kw::Animator> policeParent;
  std::vector<kw::Ref<kw::GameObject>> policeVariants;
  kw::Ref<kw::GameObject> levelCompleteCustomizationPanel;
  kw::Ref<kw::GameObject> fireworks;
  std::vector<kw::Ref<kw::GameObject>> policeLadiesLevelCompletePanel;
  kw::Ref<kw::GameObject> mainMenuCustomizationPanel;
  kw::Ref<kw::GameObject> selectionPoliceLadiesParent;
  kw::Ref<kw::GameObject> particles;
  kw::Ref<kw::GameObject> mmcClaimBttn, mmcNextBttn, mmcPreviousBttn, mmcDressedBttn, mmcSelectBttn;
  std::vector<kw::Ref<kw::Animator>> selectionPoliceLadies;
  kw::Ref<kw::GameObject> rightPos, leftPos, midPos;
  // The offer panel's two answers, hidden together once one is taken.
  kw::Ref<kw::GameObject> offerClaimBttn, offerNoThanksBttn;
  std::string currentPoliceVariantPref = "currentPoliceVariantPref";
  int showingPoliceLadyIndex = 0;

  // The variant in use (stored; a value outside the outfits reads 0). Writing saves at once.
  int currentPoliceVariant() const;
  void SetCurrentPoliceVariant(int variant);
  // The variant in use as the shoot-out reads it: of the scene's manager, else the stored one.
  static int CurrentVariant();
  static std::string LockKey(int variant) { return "policeLadyLockPref" + std::to_string(variant); }

  void OnEnable() override;
  void Start() override;

  void InitPoliceVariant();
  void InitPrefs();
  void ShowLevelCompleteCustomizationPanel();
  void OnNewPoliceVariantClaimed();
  void OnLevelCompletePoliceLadyCustNoThanksClicked();
  void OnMainMenuCustomizationBttnClicked();
  void OnMainMenuCustomizationPanelClosed();
  void OnMMCNextClicked();
  void OnMMCPreviousClicked();
  void OnMMCSelectClicked();
  void OnMMCClaimClicked();
  void MMCButtonsState(bool dressed, bool select, bool claim, bool next, bool previous);

  bool walking() const { return walking_; }

 private:
  kw::Task ClaimSequence(int variant);
  kw::Task Walk(int from, int to);
  void UpdateArrows();
  void ActionButtons();
  void OfferButtons(bool shown);
  kw::Animator* Figure(int index) const;
  int Clamped(int variant, const char* what) const;

  std::string ownAvatar_;
  bool ownAvatarKept_ = false;
  bool offerAnswered_ = false;
  bool walking_ = false;
};
