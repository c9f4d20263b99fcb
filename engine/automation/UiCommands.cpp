// Automation commands that touch the screen as a finger does: a pointer at a screen point, and a
// click on a UI element by path, through the input and UI layers.
#include "engine/automation/AutomationSession.h"
#include "engine/automation/FingerActions.h"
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

json PointerCommand(CommandContext& c, const json& r) {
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
  PointerMove move;
  if (action == "down") move = PointerMove::Down;
  else if (action == "up") move = PointerMove::Up;
  else if (action == "move") move = PointerMove::Move;
  else throw CommandError("\"action\" must be \"down\", \"move\" or \"up\"");
  const long long ran = automation::Pointer(c, move, {x, y}, frames);
  const std::string under = PathUnder(c.world(), {x, y});
  return {{"action", action}, {"at", json::array({JsonNumber(x), JsonNumber(y)})}, {"ran", ran},
          {"under", under.empty() ? json(nullptr) : json(under)}};
}

json ClickCommand(CommandContext& c, const json& r) {
  GameObject& go = ObjectOf(c.world(), r);
  const TapDone done = Tap(c, go);
  return {{"clicked", done.path},
          {"objectId", IdOf(go)},
          {"at", json::array({JsonNumber(done.at.x), JsonNumber(done.at.y)})},
          {"ran", done.ran}};
}

}  // namespace

void AddUiCommands(CommandRegistry& reg) {
  reg.Add("pointer",
          "the finger at a screen point: {\"action\":\"down\"|\"move\"|\"up\",\"x\":X,\"y\":Y} "
          "then runs {\"frames\":N} (default 1)",
          PointerCommand);
  reg.Add("click",
          "tap a UI element at its centre, as a finger: {\"path\":P}; refused with the reason "
          "when it is inactive, not interactable or covered",
          ClickCommand);
}

}  // namespace kw::automation
