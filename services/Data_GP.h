#pragma once
// Holds the pending reward code of the rewarded-ad route and grants the reward of that code when
// an ad reports that the player earned it. Lives in the start scene for the whole run.
#include "engine_api/Component.h"

class Data_GP : public kw::Component {
 public:
  // The pending reward code: written by every request, never cleared, so the last request
  // before a reward wins. 0 until the first request of the run.
  static int& AdType();
  // The reward handler: grants the row of the code stored now and reports it to analytics.
  static void RewardedAdWatched();

  void Awake() override;
  void Start() override;
};
