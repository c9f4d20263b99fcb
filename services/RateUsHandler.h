#pragma once
// The star panel: the player picks one to five stars; four or five lead on to the store review.
#include <vector>

#include "engine_api/Component.h"
#include "engine_api/GameObject.h"

class RateUsHandler : public kw::Component {
 public:
  kw::Ref<kw::GameObject> Hand;
  kw::Ref<kw::GameObject> RatePannel;
  kw::Ref<kw::GameObject> ReviewObject;
  std::vector<kw::Ref<kw::GameObject>> ToHideOnEnableObjects;
  std::vector<kw::Ref<kw::GameObject>> AllStars;  // the five stars, in order
  int rateValue = 0;

  // Press handler of the star buttons: 0.2 for one star, 1 for five.
  void FillImage(float fillAmount);

  void OnEnable() override;
  void OnDisable() override;

 private:
  kw::Coroutine FinishRating(float fillAmount);
};
