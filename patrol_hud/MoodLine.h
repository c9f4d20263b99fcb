#pragma once
// A driver's mood line on the HUD: a bubble that goes again by itself a fixed stay after it
// shows, in every mode and whoever showed it. Showing it again while it is up does not lengthen
// the stay; hiding it early and showing it anew starts a fresh one.
#include "engine_api/Component.h"
#include "engine_api/Coroutine.h"

class MoodLine : public kw::Component {
 public:
  int stayMilliseconds = 1500;  // awaited delay, not stretched by the time scale

  void OnEnable() override;
  void OnDisable() override;

 private:
  kw::Task HideAfterStay(int ticket);
  int ticket_ = 0;  // bumped on every show and hide, so only the latest stay ends the line
};
