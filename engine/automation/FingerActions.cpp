/*
 * Turns a tap or a pointer move into injected input and then runs frames, so the game receives it
 * through its usual input path. A tap first has TapRefusal test the element and cast a UI ray at
 * its centre, and it throws if the touch would land elsewhere. Pointer makes no such test and acts
 * on the bare point.
 */
#include "engine/automation/FingerActions.h"

#include "engine/automation/AutomationSession.h"
#include "engine/automation/CommandRegistry.h"
#include "engine/automation/ObjectLookup.h"
#include "engine_api/GameObject.h"
#include "engine_api/Input.h"
#include "engine_api/UI.h"
#include "engine_api/World.h"

namespace kw::automation {

// Returns the first reason that applies. The centre is written only once the element is known to
// have an area, so after an earlier refusal it is unchanged.
std::string TapRefusal(World& world, GameObject& go, Vec2* centre) {
  const std::string path = PathOf(go);
  if (!go.activeInHierarchy())
    return "\"" + path + "\" is inactive" + (go.activeSelf() ? " (a parent is switched off)" : "");
  if (auto* s = go.GetComponent<Selectable>(); s && !s->IsInteractable())
    return "\"" + path + "\" is not interactable";
  auto* rect = go.GetComponent<RectTransform>();
  if (!rect) return "\"" + path + "\" is not a UI element";
  const Rect screen = rect->GetScreenRect();
  if (screen.width <= 0 || screen.height <= 0)
    return "\"" + path + "\" has no area on screen (zero size or scale)";
  *centre = screen.center();
  EventSystem& events = EventSystem::Of(world);
  GameObject* receiver = events.RaycastUI(*centre);
  if (receiver == &go) return {};
  if (!receiver) {
    // The touch is caught by a graphic without a handler, or by nothing: name the topmost
    // graphic there, as the reason the element would not get it.
    const auto items = events.DrawList();
    // Walked from the back, as what is drawn last lies on top.
    for (auto it = items.rbegin(); it != items.rend(); ++it) {
      if (!it->graphic || !it->graphic->raycastTarget || !it->screenRect.Contains(*centre)) continue;
      GameObject& top = it->graphic->gameObject();
      // The element's own graphic and those of its children do not cover it.
      if (&top == &go || top.transform().IsChildOf(&go.transform())) continue;
      return "\"" + path + "\" is covered by \"" + PathOf(top) + "\"";
    }
    return "nothing at the centre of \"" + path + "\" takes a touch";
  }
  if (go.transform().IsChildOf(&receiver->transform()))
    return "\"" + path + "\" takes no touch itself; a touch there goes to \"" +
           PathOf(*receiver) + "\"";
  return "\"" + path + "\" is covered by \"" + PathOf(*receiver) + "\"";
}

TapDone Tap(CommandContext& c, GameObject& go) {
  TapDone done;
  if (std::string why = TapRefusal(c.world(), go, &done.at); !why.empty()) throw CommandError(why);
  // Taken before the tap, which may destroy or move the element.
  done.path = PathOf(go);
  InputSystem::Of(c.world());
  Input::InjectPointer(true, done.at.x, done.at.y);
  // The press needs a frame of its own; released at once, it could go unseen.
  done.ran = c.StepFrames(1);
  Input::InjectPointer(false, done.at.x, done.at.y);
  done.ran += c.StepFrames(1);
  return done;
}

// Nothing lifts the finger at the end, so a drag is Down, Move and Up in separate calls.
long long Pointer(CommandContext& c, PointerMove move, Vec2 at, long long frames) {
  InputSystem::Of(c.world());
  if (move == PointerMove::Down) Input::InjectPointer(true, at.x, at.y);
  else if (move == PointerMove::Up) Input::InjectPointer(false, at.x, at.y);
  else Input::InjectPointerMove(at.x, at.y);
  return c.StepFrames(frames);
}

std::string PathUnder(World& world, Vec2 at) {
  GameObject* hit = EventSystem::Of(world).PickAt(at);
  return hit ? PathOf(*hit) : std::string();
}

}  // namespace kw::automation
