#include "patrol_hud/RaceButtonLook.h"

#include <algorithm>

#include "engine_api/FieldSink.h"
#include "engine_api/GameObject.h"
#include "engine_api/Time.h"
#include "engine_api/Transform.h"
#include "patrol_hud/PressAndHoldButton.h"

namespace {
constexpr float kFadeSeconds = 0.25f;
constexpr float kHeldScale = 0.93f;

kw::Color Darker(kw::Color c, float k) { return {c.r * k, c.g * k, c.b * k, c.a}; }
kw::Color Grey(kw::Color c) {
  const float l = 0.3f * c.r + 0.59f * c.g + 0.11f * c.b;
  // Half-way to its own grey, then dulled: reads as switched off on any background.
  return {(c.r + l) * 0.5f * 0.7f, (c.g + l) * 0.5f * 0.7f, (c.b + l) * 0.5f * 0.7f, c.a};
}
}  // namespace

void RaceButtonLook::OnEnable() {
  // A button that comes back is judged at once, so it never flashes its last state.
  CheckCover(true);
  state_ = Judge();
  shown_ = state_ == RaceButtonState::Covered ? 0.0f : 1.0f;
  Show(0.0f);
}

void RaceButtonLook::LateUpdate() {
  CheckCover(false);
  state_ = Judge();
  Show(kw::Time::unscaledDeltaTime());
}

RaceButtonState RaceButtonLook::Judge() const {
  if (hold && hold->held()) return RaceButtonState::Held;
  kw::Button* b = button.Get();
  if (!b) return RaceButtonState::Ready;
  if (covered_) return RaceButtonState::Covered;
  return b->IsInteractable() ? RaceButtonState::Ready : RaceButtonState::Greyed;
}

void RaceButtonLook::CheckCover(bool now) {
  // The check walks the whole interface, as a touch does, so it runs a few times a second rather
  // than every frame: the fade it starts takes longer than the wait.
  const double at = kw::Time::unscaledTime();
  if (!now && at < nextCoverCheck_) return;
  nextCoverCheck_ = at + kCoverCheckSeconds;
  covered_ = false;
  kw::Button* b = button.Get();
  if (!b) return;
  // Covered: a touch on the button's middle would go to something drawn over it.
  if (auto* rect = b->GetComponent<kw::RectTransform>()) {
    const kw::Rect r = rect->GetScreenRect();
    covered_ = r.width > 0 && r.height > 0 &&
               kw::EventSystem::current().RaycastUI(r.center()) != &b->gameObject();
  }
}

void RaceButtonLook::Show(float dt) {
  const float target = state_ == RaceButtonState::Covered ? 0.0f : 1.0f;
  const float step = dt / kFadeSeconds;
  shown_ = shown_ < target ? std::min(target, shown_ + step) : std::max(target, shown_ - step);
  if (dt <= 0) shown_ = target;
  if (group) group->alpha = shown_;
  if (face) {
    // The button's own state tint would dim it a second time; the colour here says it all.
    if (button) button->disabledColor = button->pressedColor = kw::Color::White();
    face->color = state_ == RaceButtonState::Held     ? Darker(readyColour, 0.72f)
                  : state_ == RaceButtonState::Greyed ? Grey(readyColour)
                                                      : readyColour;
  }
  const float s = state_ == RaceButtonState::Held ? kHeldScale : 1.0f;
  transform().SetLocalScale({s, s, 1.0f});
}

void RaceButtonLook::ShowFields(kw::FieldSink& fields) const {
  fields("state", static_cast<int>(state_));
  fields("shown", shown_);
}
