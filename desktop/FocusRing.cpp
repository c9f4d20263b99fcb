#include "desktop/FocusRing.h"

#include <algorithm>
#include <cmath>

#include "engine_api/Application.h"
#include "engine_api/Camera.h"
#include "engine_api/Effects.h"
#include "engine_api/GameObject.h"
#include "engine_api/Input.h"
#include "engine_api/World.h"
#include "imgui.h"

namespace kw::desktop {
namespace {

Rect UiRect(const GameObject& go) {
  auto* rt = go.GetComponent<RectTransform>();
  return rt ? rt->GetScreenRect() : Rect{};
}

Rect ScreenRectOf(const Selectable& s) { return UiRect(s.gameObject()); }

// Where a finger taps a thing in the street: the screen point of its position, or none when it
// is behind the camera or off the screen.
std::optional<Vec2> ScenePoint(const GameObject& go) {
  Camera* cam = Camera::main();
  if (!cam) return std::nullopt;
  const Vec3 p = cam->WorldToScreenPoint(go.transform().position());
  if (!(p.z > 0) || p.x < 0 || p.y < 0 || p.x > static_cast<float>(Screen::width()) ||
      p.y > static_cast<float>(Screen::height()))
    return std::nullopt;
  return Vec2{p.x, p.y};
}

// The rectangle the ring sits on: a UI object's own, a square around a street object's point.
Rect RectOf(const GameObject& go) {
  if (go.GetComponent<RectTransform>()) return UiRect(go);
  const auto p = ScenePoint(go);
  if (!p) return Rect{};
  const float side = 0.09f * static_cast<float>(std::min(Screen::width(), Screen::height()));
  return {p->x - side / 2, p->y - side / 2, side, side};
}

float Area(const GameObject& go) {
  const Rect r = RectOf(go);
  return r.width * r.height;
}

bool Contains(const std::vector<GameObject*>& list, const GameObject* go) {
  return std::find(list.begin(), list.end(), go) != list.end();
}

// A component that takes a finger's tap and is no control of its own kind: the licence card's
// photo, a car's trunk lid, a bomb's wire. Controls, the touch pad and stick, and the scratch
// card (a rub, not a tap) are not.
bool TakesTaps(const Component& c) {
  return c.enabled() && c.ReceivesPointerEvents() && !dynamic_cast<const Selectable*>(&c) &&
         !dynamic_cast<const OnScreenControl*>(&c) && !dynamic_cast<const ScratchCard*>(&c);
}

// Whether a finger's press means more to the object than a click: something on it takes the
// pointer itself (a button held down, as the race button is, or a thing that is no control).
bool TakesTheFinger(const GameObject& go) {
  for (const auto& c : go.components())
    if (TakesTaps(*c)) return true;
  return false;
}

// The control nearest to `from` in a direction, as the eye finds the next one: the distance
// along the direction, plus twice the gap between the two across it (none when they overlap
// across, as the buttons of the next row do), the offset of the centres only settling ties. So
// down from a wide button goes to the row just under it before a button further straight down.
GameObject* NearestToward(const std::vector<GameObject*>& list, const GameObject* from, Vec2 dir) {
  const Rect fr = RectOf(*from);
  const Vec2 c = fr.center();
  const bool horizontal = dir.x != 0;
  GameObject* best = nullptr;
  float bestScore = 0;
  for (GameObject* s : list) {
    if (s == from) continue;
    const Rect r = RectOf(*s);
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

// Reading order: rows top to bottom (things whose centres lie within half the smaller height of
// each other share a row), left to right within a row.
void SortForReading(std::vector<GameObject*>& out) {
  std::stable_sort(out.begin(), out.end(), [](GameObject* a, GameObject* b) {
    return RectOf(*a).center().y < RectOf(*b).center().y;
  });
  std::size_t rowStart = 0;
  for (std::size_t i = 1; i <= out.size(); ++i) {
    const bool newRow = i == out.size() || [&] {
      const Rect first = RectOf(*out[rowStart]), here = RectOf(*out[i]);
      return here.center().y - first.center().y > 0.5f * std::min(first.height, here.height);
    }();
    if (!newRow) continue;
    std::stable_sort(out.begin() + static_cast<std::ptrdiff_t>(rowStart),
                     out.begin() + static_cast<std::ptrdiff_t>(i), [](GameObject* a, GameObject* b) {
                       return RectOf(*a).center().x < RectOf(*b).center().x;
                     });
    rowStart = i;
  }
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
  for (GameObject* go : Targets(world))
    if (auto* s = go->GetComponent<Selectable>()) out.push_back(s);
  return out;
}

std::vector<GameObject*> FocusRing::Targets(World& world) {
  std::vector<GameObject*> out;
  EventSystem& events = EventSystem::Of(world);
  for (Selectable* s : world.FindObjectsOfType<Selectable>()) {
    if (!s->IsInteractable()) continue;
    const Rect r = ScreenRectOf(*s);
    if (r.width <= 0 || r.height <= 0) continue;
    // A finger at its centre must reach it: nothing on top, not under an open panel.
    if (events.RaycastUI(r.center()) != &s->gameObject()) continue;
    out.push_back(&s->gameObject());
  }
  for (Component* c : world.FindObjectsOfType<Component>()) {
    if (!TakesTaps(*c)) continue;
    GameObject* go = &c->gameObject();
    if (!go->activeInHierarchy() || Contains(out, go)) continue;
    const auto at = TapPoint(*go);
    if (!at) continue;
    // The tap must land on it, as a finger's would.
    GameObject* hit = events.PickAt(*at);
    if (hit && (hit == go || hit->transform().IsChildOf(&go->transform()))) out.push_back(go);
  }
  SortForReading(out);
  return out;
}

std::optional<Vec2> FocusRing::TapPoint(const GameObject& go) {
  if (go.GetComponent<RectTransform>()) {
    const Rect r = UiRect(go);
    if (r.width <= 0 || r.height <= 0) return std::nullopt;
    return r.center();
  }
  return ScenePoint(go);
}

void FocusRing::FocusDefault(const std::vector<GameObject*>& targets) {
  // The largest button is the screen's main action; a slider or a tap target only when nothing
  // can be pressed.
  GameObject* best = nullptr;
  for (GameObject* go : targets) {
    auto* s = go->GetComponent<Selectable>();
    if (s && dynamic_cast<Slider*>(s) == nullptr && (!best || Area(*go) > Area(*best) + 0.5f)) best = go;
  }
  if (!best && !targets.empty()) best = targets.front();
  focused_ = best;
  shown_ = best != nullptr;
}

bool FocusRing::MoveFocus(World& world, Move move) {
  const std::vector<GameObject*> targets = Targets(world);
  GameObject* current = focused_.Get();
  if (!shown_ || !current || !Contains(targets, current)) {
    FocusDefault(targets);
    return shown_;
  }
  if (auto* slider = current->GetComponent<Slider>();
      slider && (move == Move::Left || move == Move::Right)) {
    // Left lowers whatever way the slider runs: right-to-left and top-to-bottom ones too.
    const bool reversed = slider->direction == SliderDirection::RightToLeft ||
                          slider->direction == SliderDirection::TopToBottom;
    const float step = (move == Move::Right) != reversed ? 0.1f : -0.1f;
    slider->SetNormalizedValue(std::clamp(slider->normalizedValue() + step, 0.0f, 1.0f));
    return true;
  }
  GameObject* next = nullptr;
  const auto at = std::find(targets.begin(), targets.end(), current) - targets.begin();
  const auto n = static_cast<std::ptrdiff_t>(targets.size());
  switch (move) {
    case Move::Next: next = targets[static_cast<std::size_t>((at + 1) % n)]; break;
    case Move::Previous: next = targets[static_cast<std::size_t>((at + n - 1) % n)]; break;
    case Move::Left: next = NearestToward(targets, current, {-1, 0}); break;
    case Move::Right: next = NearestToward(targets, current, {1, 0}); break;
    case Move::Up: next = NearestToward(targets, current, {0, -1}); break;
    case Move::Down: next = NearestToward(targets, current, {0, 1}); break;
  }
  if (next) focused_ = next;  // nothing that way: the ring stays where it is
  return true;
}

bool FocusRing::Press(World& world, std::optional<Vec2>* tapAt) {
  GameObject* current = focused_.Get();
  const std::vector<GameObject*> targets = Targets(world);
  if (!shown_ || !current || !Contains(targets, current)) {
    FocusDefault(targets);
    return false;
  }
  if (!TakesTheFinger(*current)) {
    if (auto* button = current->GetComponent<Button>()) return button->Press();
    if (auto* toggle = current->GetComponent<Toggle>()) {
      toggle->SetIsOn(!toggle->isOn());
      return true;
    }
    if (current->GetComponent<Selectable>()) return false;  // a slider is moved, not pressed
  }
  // Anything else takes a finger at its point, which the caller puts there.
  const auto at = TapPoint(*current);
  if (!at || !tapAt) return false;
  *tapAt = at;
  return true;
}

Selectable* FocusRing::focused() const {
  GameObject* go = focusedObject();
  return go ? go->GetComponent<Selectable>() : nullptr;
}

void FocusRing::Refresh(World& world) {
  if (!shown_) return;
  const std::vector<GameObject*> targets = Targets(world);
  if (GameObject* current = focused_.Get(); current && Contains(targets, current)) return;
  if (ReachableTouchArea(world)) {
    shown_ = false;
    focused_.Reset();
    return;
  }
  FocusDefault(targets);
}

std::optional<Rect> FocusRing::FocusedRect() const {
  if (const GameObject* go = focusedObject()) return RectOf(*go);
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
