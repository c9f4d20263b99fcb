#pragma once
// How the race button shows what it can do. Ready: the round red button with its "HOLD TO RACE"
// hint. Held: darker and pressed in a little, while the patrol car speeds up. Unavailable: a
// button whose taps are switched off turns grey; one that a panel, a card or the level's end
// has covered fades away instead of showing dimmed under them, and comes back once it is clear.
// Only the look changes: what the button does, and when the game shows or hides it, are left to
// the button, its hold and the scan flow.
#include "engine_api/Component.h"
#include "engine_api/Math.h"
#include "engine_api/Object.h"
#include "engine_api/UI.h"

class PressAndHoldButton;

enum class RaceButtonState { Ready, Held, Greyed, Covered };

class RaceButtonLook : public kw::Component {
 public:
  kw::Ref<kw::Button> button;
  kw::Ref<PressAndHoldButton> hold;
  kw::Ref<kw::Image> face;
  kw::Ref<kw::CanvasGroup> group;  // fades the button and its hint together
  kw::Color readyColour{0.84f, 0.27f, 0.25f, 1};

  RaceButtonState state() const { return state_; }
  void OnEnable() override;
  void LateUpdate() override;
  void ShowFields(kw::FieldSink& fields) const override;

 private:
  static constexpr double kCoverCheckSeconds = 0.1;
  RaceButtonState Judge() const;
  // Whether something is drawn over the button; `now` checks at once, else at most every
  // kCoverCheckSeconds.
  void CheckCover(bool now);
  void Show(float dt);
  RaceButtonState state_ = RaceButtonState::Ready;
  bool covered_ = false;
  double nextCoverCheck_ = 0;
  float shown_ = 1.0f;  // 0 while covered, 1 when visible; eased between
};
