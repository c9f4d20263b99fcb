/*
 * Turns a star press into a rating: the stars light up at once, and a short coroutine then opens
 * the review object for high ratings, records that the player rated and closes the panel.
 */
#include "services/RateUsHandler.h"

#include <cmath>
#include <string>

#include "engine_api/PlayerPrefs.h"
#include "presentation/SoundManager.h"
#include "services/firebasecall.h"

namespace {
void SendEvent(const std::string& name) {
  if (auto* f = firebasecall::Instance()) f->Event(name);
}
void SetAll(const std::vector<kw::Ref<kw::GameObject>>& objects, bool on) {
  for (auto& o : objects)
    if (o) o->SetActive(on);
}
}  // namespace

void RateUsHandler::OnEnable() { SetAll(ToHideOnEnableObjects, false); }

void RateUsHandler::OnDisable() { SetAll(ToHideOnEnableObjects, true); }

void RateUsHandler::FillImage(float fillAmount) {
  // Converts the fraction to stars, rounding up: 0.8 gives 4, which lights indices 0 to 3 below.
  rateValue = static_cast<int>(std::ceil(fillAmount * 5.0f));
  if (auto* sound = SoundManager::Instance()) sound->PlayButtonTapSound();
  for (std::size_t i = 0; i < AllStars.size(); ++i)
    if (AllStars[i]) AllStars[i]->SetActive(static_cast<int>(i) < rateValue);
  if (Hand) Hand->SetActive(false);
  StartCoroutine(FinishRating(fillAmount));
}

kw::Coroutine RateUsHandler::FinishRating(float fillAmount) {
  // Real time keeps this short pause working even when the game's time scale is 0.
  co_await kw::WaitForSecondsRealtime{0.25f};
  if (fillAmount >= 0.8f) {
    if (ReviewObject) ReviewObject->SetActive(true);
    SendEvent("RateUs_Pannel_Opened");
  }
  // Written for low ratings too, so RateUsCaller does not offer the panel again.
  kw::PlayerPrefs::SetInt("RateUsShown", 1);
  if (RatePannel) RatePannel->SetActive(false);
  SendEvent("RateUs_Stars_" + std::to_string(rateValue));
}
