/*
 * Turns the frame's pointer state into enter, exit, down, up, click and drag calls on components,
 * and lists the UI graphics to draw. Enabled canvases register here, and RootCanvases sorts them
 * bottom to top. Picking walks that list backwards and falls back to a physics ray from the main
 * camera, while drawing walks it forwards, so what is drawn last is hit first. The pressed and
 * hovered objects carry over between frames, from a press to its release.
 */
#include <algorithm>
#include <exception>
#include <string>

#include "engine/input/InputImpl.h"
#include "engine_api/Camera.h"
#include "engine_api/Debug.h"
#include "engine_api/GameObject.h"
#include "engine_api/Physics.h"
#include "engine_api/Time.h"
#include "engine_api/Transform.h"
#include "engine_api/UI.h"

namespace kw {

struct EventSystem::Impl {
  struct CanvasEntry {
    Canvas* canvas;
    std::uint64_t order;  // first registration order, stable over re-enabling
  };
  // Holds the canvases now registered, while the list below also remembers the order numbers of
  // canvases that are merely disabled.
  std::vector<CanvasEntry> canvases;
  std::vector<std::pair<const Canvas*, std::uint64_t>> seen;
  // RootCanvases' answer and its scratch, kept between calls.
  std::vector<CanvasEntry> rootEntries;
  std::vector<Canvas*> roots;
  std::uint64_t nextOrder = 1;

  Ref<GameObject> pressed;
  Ref<GameObject> hovered;
  Vec2 pressPosition{0, 0};
  bool dragging = false;
  PointerEventData pressData;

  // Gives a canvas the same number each time. If A gets 1 and B gets 2, disabling and re-enabling
  // A puts it at the end of the canvas list, but it still sorts below B when all else is equal.
  std::uint64_t OrderOf(const Canvas* c) {
    for (auto& s : seen)
      if (s.first == c) return s.second;
    seen.emplace_back(c, nextOrder);
    return nextOrder++;
  }
};

namespace {

enum class Ev { Down, Up, Click, Enter, Exit, Drag };

// A switched-off touch area closes its element to touches.
bool AreaClosed(const GameObject& go) {
  auto* area = go.GetComponent<BoxCollider2D>();
  return area && !area->isActiveAndEnabled();
}

// Decides whether an element stops the pointer. A graphic marked as a raycast target does so even
// if nothing on the object handles events, so a plain panel can cover what lies behind it.
bool Catches(const GameObject& go) {
  if (AreaClosed(go)) return false;
  for (auto& c : go.components()) {
    if (!c->IsLive() || !c->isActiveAndEnabled()) continue;
    if (auto* g = ComponentCast<Graphic>(c.get()); g && g->raycastTarget) return true;
    if (c->ReceivesPointerEvents()) return true;
  }
  return false;
}

// Stricter than Catches: a raycast-target graphic alone does not count, because this chooses who
// gets the events and not what blocks them.
bool HasReceiver(const GameObject& go) {
  if (AreaClosed(go)) return false;
  for (auto& c : go.components())
    if (c->IsLive() && c->isActiveAndEnabled() && c->ReceivesPointerEvents()) return true;
  return false;
}

// From the hit object up: the first object with a component that takes pointer events.
GameObject* ReceiverFrom(GameObject& hit) {
  // Lets a press on a label inside a button reach the button. The result is null if nothing up to
  // the root takes events.
  for (Transform* t = &hit.transform(); t; t = t->parent())
    if (HasReceiver(t->gameObject())) return &t->gameObject();
  return nullptr;
}

bool BlocksRaycasts(const GameObject& go) {
  auto* g = go.GetComponent<CanvasGroup>();
  return !g || !g->enabled() || g->blocksRaycasts;
}

// Topmost element under the point of the subtree of an active object: later siblings and
// children are on top. Children are active in the scene exactly when their own flag is on.
GameObject* HitBelow(GameObject& go, const Vec2& p) {
  // A group that does not block raycasts removes its whole subtree from picking, not just its own
  // element.
  if (!BlocksRaycasts(go)) return nullptr;
  const auto& kids = go.transform().children();
  for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
    GameObject& kid = (*it)->gameObject();
    if (!kid.activeSelf()) continue;
    // Children are tried before the object's own rectangle is looked at, so a child sticking out
    // of its parent can still be hit.
    if (GameObject* h = HitBelow(kid, p)) return h;
  }
  auto* rt = go.GetComponent<RectTransform>();
  if (rt && Catches(go) && rt->GetScreenRect().Contains(p)) return &go;
  return nullptr;
}

GameObject* HitIn(GameObject& go, const Vec2& p) {
  // HitBelow tests only each child's own flag, so the starting object must be checked against the
  // whole hierarchy here.
  return go.activeInHierarchy() ? HitBelow(go, p) : nullptr;
}

void Send(GameObject* target, Ev ev, const PointerEventData& data) {
  if (!target || !target->IsLive() || target->IsDestroyMarked()) return;
  // A control that cannot be used gives no events at all.
  // (A control that is itself switched off no longer speaks for the object.)
  if (auto* sel = target->GetComponent<Selectable>();
      sel && sel->isActiveAndEnabled() && !sel->IsInteractable())
    return;
  auto& comps = target->components();
  // Handlers may add or remove components while this loop runs. The starting count keeps newly
  // added ones from getting this event, the second bound guards against a shrunken list, and each
  // entry is fetched again by index because iterators could be invalidated.
  const std::size_t n = comps.size();
  for (std::size_t i = 0; i < n && i < comps.size(); ++i) {
    Component* c = comps[i].get();
    if (!c || !c->IsLive() || !c->isActiveAndEnabled()) continue;
    try {
      switch (ev) {
        case Ev::Down:
          c->OnPointerDown(data);
          break;
        case Ev::Up:
          c->OnPointerUp(data);
          break;
        case Ev::Click:
          c->OnPointerClick(data);
          break;
        case Ev::Enter:
          c->OnPointerEnter(data);
          break;
        case Ev::Exit:
          c->OnPointerExit(data);
          break;
        case Ev::Drag:
          c->OnDrag(data);
          break;
      }
    } catch (const std::exception& e) {
      Debug::LogError(std::string("Exception in pointer handler of ") + c->ClassName() + ": " +
                      e.what());
    }
  }
}

}  // namespace

EventSystem::EventSystem() : impl_(std::make_unique<Impl>()) {}
EventSystem::~EventSystem() = default;

EventSystem& EventSystem::Of(World& world) {
  // Creates the system on first use, so the first canvas to be enabled brings it into being.
  if (auto* s = world.SystemOrNull<EventSystem>()) return *s;
  world.AddSystem(typeid(EventSystem), std::make_unique<EventSystem>());
  return world.System<EventSystem>();
}

EventSystem& EventSystem::current() {
  return Of(World::Current());
}

void EventSystem::RegisterCanvas(Canvas& c) {
  for (auto& e : impl_->canvases)
    if (e.canvas == &c) return;
  impl_->canvases.push_back({&c, impl_->OrderOf(&c)});
}

void EventSystem::UnregisterCanvas(Canvas& c) {
  std::erase_if(impl_->canvases, [&c](const Impl::CanvasEntry& e) { return e.canvas == &c; });
  // A disabled canvas that is still live keeps its number. A dead one is forgotten, or a new
  // canvas at the same address would inherit its place.
  std::erase_if(impl_->seen, [&c](const auto& s) { return s.first == &c && !c.IsLive(); });
}

// The result is a buffer shared by all calls and refilled by the next one, so callers must not
// hold on to it. Nested canvases are left out because walks from their root reach them as ordinary
// children.
const std::vector<Canvas*>& EventSystem::RootCanvases() const {
  std::vector<Impl::CanvasEntry>& roots = impl_->rootEntries;
  roots.clear();
  for (auto& e : impl_->canvases)
    if (e.canvas->IsLive() && e.canvas->isActiveAndEnabled() && e.canvas->isRootCanvas())
      roots.push_back(e);
  // World-space canvases lie in the 3D picture, under every overlay. Registration orders are
  // unique, so the order is total and a plain sort (no scratch buffer) is as stable as needed.
  std::sort(roots.begin(), roots.end(), [](const auto& a, const auto& b) {
    const bool wa = a.canvas->renderMode == RenderMode::WorldSpace;
    const bool wb = b.canvas->renderMode == RenderMode::WorldSpace;
    // The render mode outranks the sorting order: a world-space canvas with order 100 still comes
    // before an overlay with order 0, and so lies under it.
    if (wa != wb) return wa;
    if (a.canvas->sortingOrder != b.canvas->sortingOrder)
      return a.canvas->sortingOrder < b.canvas->sortingOrder;
    return a.order < b.order;
  });
  std::vector<Canvas*>& out = impl_->roots;
  out.clear();
  for (auto& e : roots) out.push_back(e.canvas);
  return out;
}

// The first canvas with a hit settles the answer, even when that hit has no receiver and the
// result is null. Null therefore does not prove that the point is free of UI; IsPointerOverUI
// tells the two apart.
GameObject* EventSystem::RaycastUI(const Vec2& p) const {
  const auto& roots = RootCanvases();
  for (auto it = roots.rbegin(); it != roots.rend(); ++it)
    if (GameObject* hit = HitIn((*it)->gameObject(), p)) return ReceiverFrom(*hit);
  return nullptr;
}

GameObject* EventSystem::PickAt(const Vec2& p, PointerEventData* data) const {
  const auto& roots = RootCanvases();
  for (auto it = roots.rbegin(); it != roots.rend(); ++it)
    if (GameObject* hit = HitIn((*it)->gameObject(), p)) {
      // The element is on top, whether or not anything on it takes events.
      if (data) data->collider = nullptr;
      // Returning here even without a receiver keeps a press on passive UI from reaching the 3D
      // object behind it.
      return ReceiverFrom(*hit);
    }
  Camera* cam = Camera::main();
  if (!cam) return nullptr;
  RaycastHit hit;
  // The ray goes no further than the camera's far plane, and trigger colliders are included so
  // they can be picked too.
  if (!Physics::Raycast(cam->ScreenPointToRay(p), hit, cam->farClipPlane, LayerMask::Everything,
                        QueryTriggerInteraction::Collide))
    return nullptr;
  if (data) {
    data->collider = hit.collider;
    data->worldPosition = hit.point;
    data->distance = hit.distance;
  }
  return ReceiverFrom(*hit.gameObject);
}

bool EventSystem::IsPointerOverUI() const {
  const Vec2 p = Inside(InputSystem::Of(World::Current())).position;
  const auto& roots = RootCanvases();
  for (auto it = roots.rbegin(); it != roots.rend(); ++it)
    if (HitIn((*it)->gameObject(), p)) return true;
  return false;
}

GameObject* EventSystem::pressedObject() const {
  return impl_->pressed.Get();
}

// Handles at most one phase per call, testing down, then held, then up. With none of them set
// nothing is sent, so hovering is followed only during a press.
void EventSystem::OnUIEvents() {
  Impl& m = *impl_;
  const auto& in = Inside(InputSystem::Of(World::Current()));
  PointerEventData data;
  data.position = in.position;
  data.delta = in.delta;
  data.pressPosition = m.pressPosition;
  data.clickTime = Time::frameCount();

  if (in.down) {
    GameObject* target = PickAt(in.position, &data);
    m.pressPosition = in.position;
    data.pressPosition = in.position;
    m.dragging = false;
    // The state is stored before any handler runs, so a handler that asks for pressedObject
    // already sees the new target.
    m.pressed = target;
    m.hovered = target;
    data.pointerPress = target;
    data.pointerEnter = target;
    m.pressData = data;
    Send(target, Ev::Enter, data);
    Send(target, Ev::Down, data);
    return;
  }
  if (in.held) {
    // The pick writes into a copy, so the collider now under the pointer does not get into data,
    // which the exit and drag events use.
    PointerEventData probe = data;
    GameObject* under = PickAt(in.position, &probe);
    data.pointerPress = m.pressed.Get();
    // Exit goes to the old object before Enter goes to the new one. Either may be null, for
    // instance when the pointer moves off everything, and Send ignores null.
    if (under != m.hovered.Get()) {
      data.pointerEnter = m.hovered.Get();
      Send(m.hovered.Get(), Ev::Exit, data);
      m.hovered = under;
      data.pointerEnter = under;
      Send(under, Ev::Enter, probe);
    }
    data.pointerEnter = under;
    // Any movement counts as a drag, with no minimum distance. The events stay with the pressed
    // object wherever the pointer goes, and they carry the collider recorded at the press.
    if (in.delta != Vec2(0) && m.pressed) {
      m.dragging = true;
      data.dragging = true;
      data.collider = m.pressData.collider;
      Send(m.pressed.Get(), Ev::Drag, data);
    }
    return;
  }
  if (in.up) {
    GameObject* pressed = m.pressed.Get();
    GameObject* under = PickAt(in.position, &data);
    data.pointerPress = pressed;
    data.pointerEnter = under;
    data.dragging = m.dragging;
    Send(pressed, Ev::Up, data);
    // A click needs release over the object that was pressed. A drag that returns there still
    // clicks, with the dragging flag set so that handlers can tell. Up is sent before Click, and
    // the hovered object's Exit comes last.
    if (pressed && under == pressed) Send(pressed, Ev::Click, data);
    // The finger lifts: whatever it was over is left.
    Send(m.hovered.Get(), Ev::Exit, data);
    m.pressed.Reset();
    m.hovered.Reset();
    m.dragging = false;
  }
}

void EventSystem::OnObjectDestroyed(GameObject& /*go*/) {}

void EventSystem::OnSceneUnloaded() {
  // Forgetting both objects means a press begun in the old scene gives no drag, up or click in the
  // next one.
  impl_->pressed.Reset();
  impl_->hovered.Reset();
}

// Lists items back to front: an object's own graphics come before its children's, and later
// siblings follow earlier ones. This is the reverse of the order HitBelow searches.
std::vector<UIDrawItem> EventSystem::DrawList() const {
  std::vector<UIDrawItem> out;
  struct Walker {
    std::vector<UIDrawItem>& out;
    Canvas* canvas;
    void Visit(GameObject& go, float groupAlpha) {
      if (!go.activeInHierarchy()) return;
      // The alpha is passed by value, so a group affects its own subtree and not its siblings.
      // Nested groups multiply: 0.5 inside 0.5 gives 0.25.
      if (auto* g = go.GetComponent<CanvasGroup>(); g && g->enabled()) groupAlpha *= g->alpha;
      for (auto& c : go.components()) {
        auto* gr = ComponentCast<Graphic>(c.get());
        if (!gr || !gr->IsLive() || !gr->isActiveAndEnabled()) continue;
        UIDrawItem item;
        item.graphic = gr;
        // This is the root canvas the walk began from, also for graphics under a nested canvas.
        item.canvas = canvas;
        item.screenRect = gr->rectTransform().GetScreenRect();
        item.alpha = gr->color.a * groupAlpha;
        for (auto& c2 : go.components())
          // A control without a target graphic (its image was added after it) tints the
          // graphic on its own object.
          if (auto* sel = ComponentCast<Selectable>(c2.get());
              sel && (sel->targetGraphic.Get() == gr || !sel->targetGraphic))
            item.tint = sel->CurrentTint();
        out.push_back(item);
      }
      for (Transform* child : go.transform().children()) Visit(child->gameObject(), groupAlpha);
    }
  };
  for (Canvas* c : RootCanvases()) {
    Walker w{out, c};
    w.Visit(c->gameObject(), 1.0f);
  }
  return out;
}

}  // namespace kw
