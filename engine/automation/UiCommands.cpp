// Automation commands that touch the screen as a finger does: a pointer at a screen point, and a
// click on a UI element by path, through the input and UI layers.
#include "engine/automation/AutomationSession.h"
#include "engine/automation/ObjectLookup.h"
#include "engine_api/Application.h"
#include "engine_api/Camera.h"
#include "engine_api/GameObject.h"
#include "engine_api/Input.h"
#include "engine_api/UI.h"
#include "engine_api/World.h"

namespace kw::automation {

namespace {

using nlohmann::json;

json Under(World& world, const Vec2& p) {
  GameObject* hit = EventSystem::Of(world).PickAt(p);
  return hit ? json(PathOf(*hit)) : json(nullptr);
}

// Where a finger on an object lands: the centre of a UI element, or the screen point of a 3D
// object's position through the main camera.
Vec2 ScreenPointOf(GameObject& go) {
  if (auto* rect = go.GetComponent<RectTransform>()) return rect->GetScreenRect().center();
  Camera* cam = Camera::main();
  if (!cam) throw CommandError("\"" + PathOf(go) + "\" is not on screen: no main camera");
  const Vec3 p = cam->WorldToScreenPoint(go.transform().position());
  if (p.z <= 0) throw CommandError("\"" + PathOf(go) + "\" is behind the camera");
  return {p.x, p.y};
}

json Pointer(CommandContext& c, const json& r) {
  const std::string action = StringArg(r, "action");
  float x = 0, y = 0;
  if (r.contains("objectId") || (r.contains("path") && !r.contains("x"))) {
    const Vec2 p = ScreenPointOf(ObjectOf(c.world(), r));
    x = p.x;
    y = p.y;
  } else {
    // A finger is on the screen: a point off it is refused rather than narrowed into a float.
    const double px = NumberArg(r, "x"), py = NumberArg(r, "y");
    if (px < 0 || px > Screen::width() || py < 0 || py > Screen::height())
      throw CommandError("\"x\", \"y\" must lie on the screen (0 to " +
                         std::to_string(Screen::width()) + ", 0 to " +
                         std::to_string(Screen::height()) + ")");
    x = static_cast<float>(px);
    y = static_cast<float>(py);
  }
  const long long frames = IntArg(r, "frames", 1, 0, 1'000'000);
  InputSystem::Of(c.world());
  if (action == "down") Input::InjectPointer(true, x, y);
  else if (action == "up") Input::InjectPointer(false, x, y);
  else if (action == "move") Input::InjectPointerMove(x, y);
  else throw CommandError("\"action\" must be \"down\", \"move\" or \"up\"");
  const long long ran = c.StepFrames(frames);
  return {{"action", action}, {"at", json::array({JsonNumber(x), JsonNumber(y)})}, {"ran", ran},
          {"under", Under(c.world(), {x, y})}};
}

// Why a finger could not click `go`, or "" when it could.
std::string Refusal(World& world, GameObject& go, Vec2* centre) {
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
    for (auto it = items.rbegin(); it != items.rend(); ++it) {
      if (!it->graphic || !it->graphic->raycastTarget || !it->screenRect.Contains(*centre)) continue;
      GameObject& top = it->graphic->gameObject();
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

json Click(CommandContext& c, const json& r) {
  GameObject& go = ObjectOf(c.world(), r);
  Vec2 centre{0, 0};
  if (std::string why = Refusal(c.world(), go, &centre); !why.empty()) throw CommandError(why);
  const std::string path = PathOf(go);
  InputSystem::Of(c.world());
  Input::InjectPointer(true, centre.x, centre.y);
  long long ran = c.StepFrames(1);
  Input::InjectPointer(false, centre.x, centre.y);
  ran += c.StepFrames(1);
  return {{"clicked", path}, {"objectId", IdOf(go)}, {"at", json::array({JsonNumber(centre.x), JsonNumber(centre.y)})}, {"ran", ran}};
}

}  // namespace

void AddUiCommands(CommandRegistry& reg) {
  reg.Add("pointer",
          "the finger at a screen point: {\"action\":\"down\"|\"move\"|\"up\",\"x\":X,\"y\":Y} "
          "then runs {\"frames\":N} (default 1)",
          Pointer);
  reg.Add("click",
          "tap a UI element at its centre, as a finger: {\"path\":P}; refused with the reason "
          "when it is inactive, not interactable or covered",
          Click);
}

}  // namespace kw::automation
