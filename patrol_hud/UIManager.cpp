/*
 * Turns a finished scan into what the HUD shows and which buttons work. The scan event leads to
 * OnScanCompleted, which draws prompts, speech and a citizen according to the car's state, hands
 * the texts to UIController, then sets the ram and licence locks and draws whether the licence is
 * forged. That last result stays in shared static state, where UIController reads it when the
 * player approves or arrests.
 */
#include "patrol_hud/UIManager.h"

#include "engine_api/Debug.h"
#include "engine_api/PlayerPrefs.h"
#include "engine_api/Random.h"
#include "frame/PrefsManager.h"
#include "patrol/AIController.h"
#include "patrol/CarIdentity.h"
#include "patrol/ScanManager.h"
#include "patrol_hud/UIController.h"
#include "services/IapPanel.h"

namespace {
// A uniformly drawn entry among indices [from, to) of a list, clipped to the list.
const std::string& Draw(const std::vector<std::string>& list, int from, int to) {
  // Static because the function returns a reference, which must outlive the call.
  static const std::string empty;
  to = std::min<int>(to, static_cast<int>(list.size()));
  // A list shorter than the slot gives an empty text: with 3 entries, the slot 4 to 8 is clipped
  // to 4 to 3.
  if (from >= to) return empty;
  return list[kw::Random::Range(from, to)];
}
}  // namespace

void UIManager::OnEnable() {
  // The flag lives in the world's statics rather than in this object, so it has to be cleared
  // here.
  isHitRewWatched() = false;
  Listen(ScanManager::OnScanCompleted(), [this](CarIdentity* id) { OnScanCompleted(id); });
}

void UIManager::PlayGame() {
  if (GameStart().ListenerCount() > 0) GameStart().Invoke();
}

std::string UIManager::LicenseBubble(const std::string& trueName) {
  return "Hi officer, my name is " + trueName + " , and my license is valid..";
}

void UIManager::OnScanCompleted(CarIdentity* identity) {
  UIController* hud = UIController::Instance();
  if (identity) {
    const auto state = identity->_CarState;
    const int s = static_cast<int>(state);
    // For a null identity or a state outside 0 to 2, the prompts and citizen of the previous scan
    // stay and are shown again.
    if (s >= 0 && s <= 2) {
      static const std::vector<std::string> none;
      const std::vector<std::string>& prompts =
          !_CarDetailBox ? none
          : state == CarIdentity::CarState::Good ? _CarDetailBox->_GoodPrompts
          : state == CarIdentity::CarState::Avg  ? _CarDetailBox->_FinePrompts
                                                 : _CarDetailBox->_BadPrompts;
      // Each prompt line has its own slice of the list, 0-3, 4-7 and 8 onward, so the three never
      // repeat an entry.
      _Promt1 = Draw(prompts, 0, 4);
      _Promt2 = Draw(prompts, 4, 8);
      _Promt3 = Draw(prompts, 8, static_cast<int>(prompts.size()));
      // Backgrounds run the other way round: [0] Bad, [1] Avg, [2] Good.
      if (hud && static_cast<int>(_PromtSprite.size()) > 2 - s)
        for (auto& bg : hud->promptBG)
          if (bg) bg->sprite = _PromtSprite[2 - s];
      if (hud && hud->driverBubbleText && _DriverDialogues) {
        const auto& lines = s == 0   ? _DriverDialogues->goodDialogue
                            : s == 1 ? _DriverDialogues->fineDialogue
                                     : _DriverDialogues->badDialogue;
        hud->driverBubbleText->text = Draw(lines, 0, static_cast<int>(lines.size()));
      }
      if (_CitizenIDs && !_CitizenIDs->_character.empty()) {
        const auto& people = _CitizenIDs->_character;
        const int count = static_cast<int>(people.size());
        // The upper bound is exclusive: with 11 records a Bad driver comes from 7-10, the others
        // from 0-6. With only 5 records, Bad gets the range 4 to 5, which is the last record.
        const int index = state == CarIdentity::CarState::Bad
                              ? kw::Random::Range(std::min(7, count - 1), std::min(11, count))
                              : kw::Random::Range(0, std::min(7, count));
        _Character = people[index];
      }
    }
  }

  // A police car in traffic is driven by an officer; the citizen record stays as it was.
  kw::Prefab model = _Character._Model;
  // Local copies let the officer replace what is shown without changing _Character, which the
  // licence below still uses.
  std::string picture = _Character._Image;
  std::string firstLine = _Promt1;
  if (identity) {
    if (auto* car = identity->GetComponent<AIController>(); car && car->_PoliceInTraffic) {
      model = _PoliceModel;
      picture = _PoliceRender;
      firstLine = "Police Officer, Going Back Home";
    }
  }
  if (hud) hud->ActionAndOnScanGenericUIUpdate(picture, firstLine, _Promt2, _Promt3);
  if (identity && model) identity->OnScanComplete(model);

  HitButtonLockStatus();

  const bool licenceOpen = PrefsManager::GetFakeLevelPref() > 2;
  if (_License) _License->interactable = licenceOpen;
  if (_licenseLock) _licenseLock->SetActive(!licenceOpen);
  if (licenseIcon) licenseIcon->SetActive(licenceOpen);

  // Gives 0 or 1 with a fresh draw on each scan, whatever the car's state.
  characterLicenseDetail() = kw::Random::Range(0, 2);
  if (hud) {
    if (characterLicenseDetail() == 0)
      hud->SetNameAndExpiryLicense(_Character.name, _Character.licenseExpiry);
    else
      hud->SetNameAndExpiryLicense(_Character.wrongName, _Character.wrongLicenseExpiry);
    // The driver says the true name even when the licence shows wrongName, so the two can be
    // compared.
    if (hud->driverBubbleLicense) hud->driverBubbleLicense->text = LicenseBubble(_Character.name);
  }
}

void UIManager::HitButtonLockStatus() {
  // This runs on every scan, so without clearing first, handlers would pile up and one tap would
  // ram several times.
  if (hitCarButton) hitCarButton->onClick.RemoveAllListeners();
  if (PrefsManager::GetFakeLevelPref() > 1 || kw::PlayerPrefs::GetInt("HitBttnUnlockedPref") == 1) {
    if (hitCarButton)
      hitCarButton->onClick.AddListener([] {
        if (auto* scan = ScanManager::Instance()) scan->OnRam();
      });
    if (_LockSign) _LockSign->SetActive(false);
    kw::Debug::Log("Hit button interactable true");
  } else {
    if (hitCarButton) hitCarButton->onClick.AddListener([this] { ShowRewardedAdToUnlockRamBttn(); });
    if (_LockSign) _LockSign->SetActive(true);
    kw::Debug::Log("Hit button interactable false");
  }
}

void UIManager::ShowRewardedAdToUnlockRamBttn() {
  if (IapPanel* panel = IapPanel::Instance()) panel->ShowRewardedAd(RewardCode::RamButtonUnlock);
}
