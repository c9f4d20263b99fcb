#include "desktop/FocusRing.h"

#include <algorithm>
#include <cmath>

#include "engine_api/GameObject.h"
#include "engine_api/Input.h"
#include "engine_api/World.h"
#include "imgui.h"

namespace kw::desktop {
namespace {

Rect ScreenRectOf(const Selectable& s) {
  auto* rt = s.GetComponent<RectTransform>();
  return rt ? rt->GetScreenRect() : Rect{};
}

float Area(const Selectable& s) {
  const Rect r = ScreenRectOf(s);
  return r.width * r.height;
}

bool Contains(const std::vector<Selectable*>& list, const Selectable* s) {
  return std::find(list.begin(), list.end(), s) != list.end();
}

// The control nearest to `from` in a direction, as the eye finds the next one: the distance
// along the direction, plus twice the gap between the two across it (none when they overlap
// across, as the buttons of the next row do), the offset of the centres only settling ties. So
// down from a wide button goes to the row just under it before a button further straight down.
Selectable* NearestToward(const std::vector<Selectable*>& list, const Selectable* from, Vec2 dir) {
  const Rect fr = ScreenRectOf(*from);
  const Vec2 c = fr.center();
  const bool horizontal = dir.x != 0;
  Selectable* best = nullptr;
  float bestScore = 0;
  for (Selectable* s : list) {
    if (s == from) continue;
    const Rect r = ScreenRectOf(*s);
    const Vec2 d = r.center() - c;
    const float along = d.x * dir.x + d.y * dir.y;
    if (along <= 0.5f) continue;
    const float lo = horizontal ? std::max(fr.y, r.y) : std::max(fr.x, r.x);
    const float hi = horizontal ? std::min(fr.y + fr.height, r.y + r.height)
                                : std::min(fr.x + fr.width, r.x + r.width);
    const float gap = std::max(0.0f, lo - hi);
    const float side = std::fabs(horizontal ? d.y : d.x);
    const float score = along + 2.0f * gap + 0.1f * side;
    if (!best || score < bestScore) {
      best = s;
      bestScore = score;
    }
  }
  return best;
}

}  // namespace

TouchArea* FocusRing::ReachableTouchArea(World& world) {
  EventSystem& events = EventSystem::Of(world);
  for (TouchArea* area : world.FindObjectsOfType<TouchArea>()) {
    if (!area->enabled()) continue;
    auto* rt = area->GetComponent<RectTransform>();
    const Rect r = rt ? rt->GetScreenRect() : Rect{};
    if (r.width > 0 && r.height > 0 && events.RaycastUI(r.center()) == &area->gameObject())
      return area;
  }
  return nullptr;
}

std::vector<Selectable*> FocusRing::Reachable(World& world) {
  std::vector<Selectable*> out;
  EventSystem& events = EventSystem::Of(world);
  for (Selectable* s : world.FindObjectsOfType<Selectable>()) {
    if (!s->IsInteractable()) continue;
    const Rect r = ScreenRectOf(*s);
    if (r.width <= 0 || r.height <= 0) continue;
    // A finger at its centre must reach it: nothing on top, not under an open panel.
    if (events.RaycastUI(r.center()) != &s->gameObject()) continue;
    out.push_back(s);
  }
  // Reading order: rows top to bottom (controls whose centres lie within half the smaller
  // height of each other share a row), left to right within a row.
  std::stable_sort(out.begin(), out.end(), [](Selectable* a, Selectable* b) {
    return ScreenRectOf(*a).center().y < ScreenRectOf(*b).center().y;
  });
  std::size_t rowStart = 0;
  for (std::size_t i = 1; i <= out.size(); ++i) {
    const bool newRow =
        i == out.size() || [&] {
          const Rect first = ScreenRectOf(*out[rowStart]), here = ScreenRectOf(*out[i]);
          return here.center().y - first.center().y >
                 0.5f * std::min(first.height, here.height);
        }();
    if (!newRow) continue;
    std::stable_sort(out.begin() + static_cast<std::ptrdiff_t>(rowStart),
                     out.begin() + static_cast<std::ptrdiff_t>(i), [](Selectable* a, Selectable* b) {
                       return ScreenRectOf(*a).center().x < ScreenRectOf(*b).center().x;
                     });
    rowStart = i;
  }
  return out;
}

void FocusRing::FocusDefault(const std::vector<Selectable*>& reachable) {
  // The largest button is the screen's main action; a slider only when nothing can be pressed.
  Selectable* best = nullptr;
  for (Selectable* s : reachable)
    if (dynamic_cast<Slider*>(s) == nullptr && (!best || Area(*s) > Area(*best) + 0.5f)) best = s;
  if (!best && !reachable.empty()) best = reachable.front();
  focused_ = best;
  shown_ = best != nullptr;
}

bool FocusRing::MoveFocus(World& world, Move move) {
  const std::vector<Selectable*> reachable = Reachable(world);
  Selectable* current = focused_.Get();
  if (!shown_ || !current || !Contains(reachable, current)) {
    FocusDefault(reachable);
    return shown_;
  }
  if (auto* slider = dynamic_cast<Slider*>(current);
      slider && (move == Move::Left || move == Move::Right)) {
    // Left lowers whatever way the slider runs: right-to-left and top-to-bottom ones too.
    const bool reversed = slider->direction == SliderDirection::RightToLeft ||
                          slider->direction == SliderDirection::TopToBottom;
    const float step = (move == Move::Right) != reversed ? 0.1f : -0.1f;
    slider->SetNormalizedValue(std::clamp(slider->normalizedValue() + step, 0.0f, 1.0f));
    return true;
  }
  Selectable* next = nullptr;
  const auto at = std::find(reachable.begin(), reachable.end(), current) - reachable.begin();
  const auto n = static_cast<std::ptrdiff_t>(reachable.size());
  switch (move) {
    case Move::Next: next = reachable[static_cast<std::size_t>((at + 1) % n)]; break;
    case Move::Previous: next = reachable[static_cast<std::size_t>((at + n - 1) % n)]; break;
    case Move::Left: next = NearestToward(reachable, current, {-1, 0}); break;
    case Move::Right: next = NearestToward(reachable, current, {1, 0}); break;
    case Move::Up: next = NearestToward(reachable, current, {0, -1}); break;
    case Move::Down: next = NearestToward(reachable, current, {0, 1}); break;
  }
  if (next) focused_ = next;  // nothing that way: the ring stays where it is
  return true;
}

bool FocusRing::Press(World& world) {
  Selectable* current = focused_.Get();
  if (!shown_ || !current || !Contains(Reachable(world), current)) {
    FocusDefault(Reachable(world));
    return false;
  }
  if (auto* button = dynamic_cast<Button*>(current)) return button->Press();
  if (auto* toggle = dynamic_cast<Toggle*>(current)) {
    toggle->SetIsOn(!toggle->isOn());
    return true;
  }
  return false;  // a slider is moved, not pressed
}

void FocusRing::Refresh(World& world) {
  if (!shown_) return;
  const std::vector<Selectable*> reachable = Reachable(world);
  if (Selectable* current = focused_.Get(); current && Contains(reachable, current)) return;
  if (ReachableTouchArea(world)) {
    shown_ = false;
    focused_.Reset();
    return;
  }
  FocusDefault(reachable);
}

std::optional<Rect> FocusRing::FocusedRect() const {
  if (const Selectable* s = focused()) return ScreenRectOf(*s);
  return std::nullopt;
}

void FocusRing::Draw(ImDrawList& list, double seconds) const {
  const std::optional<Rect> r = FocusedRect();
  if (!r) return;
  // A bright yellow rim with a dark edge outside it, so it reads on a light or a dark button;
  // it breathes a little so the eye finds it.
  const float grow = 6.0f + 2.0f * static_cast<float>(0.5 + 0.5 * std::sin(seconds * 5.0));
  const ImVec2 a(r->x - grow, r->y - grow), b(r->x + r->width + grow, r->y + r->height + grow);
  const float radius = std::min(16.0f + grow, 0.5f * std::min(b.x - a.x, b.y - a.y));
  list.AddRect(ImVec2(a.x - 2, a.y - 2), ImVec2(b.x + 2, b.y + 2), IM_COL32(20, 28, 48, 220),
               radius + 2, 0, 3.0f);
  list.AddRect(a, b, IM_COL32(242, 201, 76, 255), radius, 0, 4.0f);
}

}  // namespace kw::desktop
