// The built-in automation commands: time, scenes, objects, the store, the log, quitting.
#include <cmath>
#include <limits>
#include <memory>

#include "engine/automation/AutomationSession.h"
#include "engine/automation/ObjectLookup.h"
#include "engine_api/Application.h"
#include "engine_api/BackKey.h"
#include "engine_api/Camera.h"
#include "engine_api/Debug.h"
#include "engine_api/GameObject.h"
#include "engine_api/FieldSink.h"
#include "engine_api/PlayerPrefs.h"
#include "engine_api/SceneManager.h"
#include "engine_api/Time.h"
#include "engine_api/UI.h"
#include "engine_api/World.h"

namespace kw::automation {

// Called last by AddBuiltinCommands on the same registry. Add overwrites an entry of the same
// name, so a UI command that reused a built-in name would take its place.
void AddUiCommands(CommandRegistry& registry);

namespace {

using nlohmann::json;

// The ceiling for the frame arguments read in this file, and the default of waitReal. At 60 frames
// a second it comes to about 46 hours.
constexpr long long kMaxFrames = 10'000'000;
constexpr long long kDefaultWaitFrames = 36'000;  // ten minutes at 60 frames a second

// The fields the time-running commands append to their answers. It reads the live clocks, so it
// has to be called after the frames have run. "quit" tells the client that the game asked to end,
// which can happen in the middle of a wait.
json Clock() {
  return {{"frame", Time::frameCount()},
          {"time", Time::time()},
          {"realTime", Time::unscaledTime()},
          {"quit", Application::quitRequested()}};
}

// A non-finite float becomes null, and a finite one its shortest decimal: 0.1f is answered as 0.1,
// not as 0.10000000149011612.
json Num(float f) { return JsonNumber(f); }

// On a shared key the value from b wins. The first argument is a copy, so the caller's object
// stays as it was.
json Merge(json a, const json& b) {
  for (auto& [k, v] : b.items()) a[k] = v;
  return a;
}

// A non-finite component becomes null in its place, so the array keeps its three entries.
json Vec(const Vec3& v) { return json::array({Num(v.x), Num(v.y), Num(v.z)}); }

// ---- time ----

json Step(CommandContext& c, const json& r) {
  const long long frames = IntArg(r, "frames", 1, 0, kMaxFrames);
  // This needs a statement of its own. Inside the Merge call the order of the two arguments would
  // be unspecified, and Clock could report the time from before the frames.
  const long long ran = c.StepFrames(frames);  // before the clock is read
  return Merge({{"ran", ran}}, Clock());
}

json WaitGame(CommandContext& c, const json& r) {
  const double seconds = NumberArg(r, "seconds");
  if (seconds < 0) throw CommandError("\"seconds\" must not be negative");
  const long long maxFrames = IntArg(r, "maxFrames", kDefaultWaitFrames, 1, kMaxFrames);
  // The target is fixed once, from the time at the call: at 12.5 with "seconds" 2 the wait ends
  // when the clock reads 14.5 or more.
  const double until = Time::time() + seconds;
  long long ran = 0;
  // The 1e-9 absorbs rounding in a clock summed from frame times. Ten steps of 0.1 add up to
  // 0.9999999999999999, which a bare comparison with 1.0 would miss, costing one more frame.
  if (!c.StepUntil([&] { return Time::time() >= until - 1e-9; }, maxFrames, &ran)) {
    // A wait cut short by a quit is answered normally, with "quit" true and the frames that did
    // run. Only a wait that ran out otherwise is an error.
    if (Application::quitRequested()) return Merge({{"ran", ran}}, Clock());
    throw CommandError("game time did not reach +" + std::to_string(seconds) + " s within " +
                       std::to_string(maxFrames) + " frames (time scale " +
                       std::to_string(Time::timeScale()) + ")");
  }
  return Merge({{"ran", ran}}, Clock());
}

json WaitReal(CommandContext& c, const json& r) {
  const double ms = NumberArg(r, "ms");
  if (ms < 0) throw CommandError("\"ms\" must not be negative");
  // The default is the full ceiling, not the 36,000 frames of the game time wait, so without
  // "maxFrames" the milliseconds decide and not a modest frame count.
  const long long maxFrames = IntArg(r, "maxFrames", kMaxFrames, 1, kMaxFrames);
  // The clock counts seconds, so 250 ms moves the target by 0.25. The unscaled clock is used so
  // that the time scale has no part in the wait.
  const double until = Time::unscaledTime() + ms / 1000.0;
  long long ran = 0;
  // As in WaitGame, a quit is no error: the condition fails and control falls through to the
  // normal answer.
  if (!c.StepUntil([&] { return Time::unscaledTime() >= until - 1e-9; }, maxFrames, &ran) &&
      !Application::quitRequested())
    throw CommandError("real time did not reach +" + std::to_string(ms) + " ms within " +
                       std::to_string(maxFrames) + " frames");
  return Merge({{"ran", ran}}, Clock());
}

json SceneInfo() {
  return {{"index", SceneManager::GetActiveSceneBuildIndex()},
          {"name", SceneManager::GetActiveSceneName()}};
}

// Runs frames until a condition on the game holds: a scene, an object's state, a log line.
json WaitFor(CommandContext& c, const json& r) {
  const long long maxFrames = IntArg(r, "maxFrames", kDefaultWaitFrames, 0, kMaxFrames);
  // Each branch below fills both: "done" is the test handed to StepUntil, and "what" completes the
  // timeout message.
  std::function<bool()> done;
  std::string what;
  // The kinds of condition are tried in order, scene, object, log, and the first one present is
  // used. The others are ignored, not combined.
  if (auto s = r.find("scene"); s != r.end()) {
    // The JSON type decides the meaning: 3 is a build index, while "3" is a scene with that name.
    if (s->is_number_integer()) {
      const int index = s->get<int>();
      done = [index] { return SceneManager::GetActiveSceneBuildIndex() == index; };
    } else if (s->is_string()) {
      const std::string name = s->get<std::string>();
      done = [name] { return SceneManager::GetActiveSceneName() == name; };
    } else {
      throw CommandError("\"scene\" must be a build index or a scene name");
    }
    what = "scene " + s->dump();
  } else if (r.contains("path") || r.contains("objectId")) {
    auto a = r.find("active");
    // A missing "active" means true. A value of the wrong type gives false here for a moment, but
    // the next line throws before it is used.
    const bool active = a == r.end() || (a->is_boolean() && a->get<bool>());
    if (a != r.end() && !a->is_boolean()) throw CommandError("\"active\" must be true or false");
    World& world = c.world();
    if (r.contains("objectId")) {
      // The object itself, however it moves in the tree; once it is gone it counts as inactive.
      GameObject& target = ObjectOf(world, r);
      // The condition keeps the id and not the reference, because the frames it waits through may
      // destroy the object. ObjectById then returns null where a stored pointer would dangle.
      const std::uint64_t id = IdOf(target);
      done = [&world, id, active] {
        GameObject* go = ObjectById(world, id);
        return (go && go->activeInHierarchy()) == active;
      };
      what = "object " + std::to_string(id) + " to be " + (active ? "active" : "inactive");
    } else {
      const std::string path = StringArg(r, "path");
      // The path is looked up afresh on each check, so the object need not exist yet when the wait
      // begins. A path that finds nothing counts as inactive: waiting for "active" false also
      // holds once the object is gone.
      done = [&world, path, active] {
        GameObject* go = FindByPath(world, path);
        return (go && go->activeInHierarchy()) == active;
      };
      what = "\"" + path + "\" to be " + (active ? "active" : "inactive");
    }
  } else if (r.contains("log")) {
    const std::string text = StringArg(r, "log");
    // Each check reads only the lines that came since the last one.
    auto next = std::make_shared<std::size_t>(Debug::LineCount());
    // The position starts at the current line count, so text logged before the command does not
    // satisfy it. It sits behind a shared pointer so that copies of the std::function advance one
    // common position.
    done = [next, text] {
      const auto& lines = Debug::Lines();
      // Turns a line number of the whole run into an index in the lines still held. With FirstLine
      // at 100, a position of 120 starts at index 20. A position of 80 has already been dropped
      // from memory and starts at 0.
      const std::size_t from = *next <= Debug::FirstLine() ? 0 : *next - Debug::FirstLine();
      *next = Debug::LineCount();
      for (std::size_t i = from; i < lines.size(); ++i)
        if (lines[i].text.find(text) != std::string::npos) return true;
      return false;
    };
    what = "a log line with \"" + text + "\"";
  } else {
    throw CommandError("waitFor needs \"scene\", \"path\" or \"log\"");
  }
  long long ran = 0;
  // Here an unmet condition is an error even if the game quit meanwhile, unlike in the two time
  // waits. The message gives the frames really run, not the limit.
  if (!c.StepUntil(done, maxFrames, &ran))
    throw CommandError("timed out after " + std::to_string(ran) + " frames waiting for " + what);
  return Merge({{"ran", ran}}, Clock());
}

// The phone's back key (Esc at the window): presses what the scene marked as the back target.
json Back(CommandContext& c, const json&) {
  int priority = 0;
  Button* target = BackKeyTarget::Current(c.world(), &priority);
  if (!target) throw CommandError("nothing on screen takes the back key");
  // Taken before the press, whose handler may destroy the button or move it in the tree.
  const std::string path = PathOf(target->gameObject());
  target->Press();
  // One frame lets the game act on the press before the clock is read and the answer goes out.
  const long long ran = c.StepFrames(1);
  return Merge({{"pressed", path}, {"priority", priority}, {"ran", ran}}, Clock());
}

// Pauses as a player does: the back key opens the settings (the screen's own back target, not a
// panel's close button), and the game stops once the settings panel's pause lands.
json Pause(CommandContext& c, const json& r) {
  const long long maxFrames = IntArg(r, "maxFrames", 600, 1, kMaxFrames);
  // This comes before the search for a button, so repeating the command on a paused game presses
  // nothing. Otherwise the back key could act on whatever is open during the pause.
  if (Time::timeScale() == 0.0f) return Merge({{"ran", 0}, {"timeScale", 0.0}}, Clock());
  int priority = 0;
  Button* target = BackKeyTarget::Current(c.world(), &priority);
  if (!target) throw CommandError("no settings button a player could press now");
  // A priority above 0 marks the close button of an open panel. Pressing it would shut that panel
  // instead of opening the settings, so the command refuses and leaves the screen as it is.
  if (priority > 0)
    throw CommandError("a panel is open: the back key would close \"" +
                       PathOf(target->gameObject()) + "\" first");
  const std::string path = PathOf(target->gameObject());
  target->Press();
  long long ran = 0;
  // The comparison is exact: slow motion at 0.01 does not count as paused, so the wait goes on
  // until the scale is 0 itself.
  if (!c.StepUntil([] { return Time::timeScale() == 0.0f; }, maxFrames, &ran))
    throw CommandError("pressed \"" + path + "\" but the game did not pause within " +
                       std::to_string(ran) + " frames");
  return Merge({{"pressed", path}, {"ran", ran}, {"timeScale", 0.0}}, Clock());
}

// Only reads the scale; arguments in the request are ignored.
json TimeScale(CommandContext&, const json&) {
  return Merge({{"timeScale", Num(Time::timeScale())}}, Clock());
}

// ---- scenes and objects ----

json Scene(CommandContext&, const json&) { return SceneInfo(); }

// Finding nothing is a normal answer here, with "count" 0 and an empty list, whereas get throws.
// The selectors rank objectId, path, name, tag, and only the first one present is used.
json Find(CommandContext& c, const json& r) {
  const bool activeOnly = r.value("activeOnly", false);
  std::vector<GameObject*> matches;
  if (r.contains("objectId")) {
    // Ids start at 1, hence the lower bound. The fallback 0 is not reached, because the key is
    // known to be present.
    if (GameObject* go = ObjectById(c.world(), static_cast<std::uint64_t>(IntArg(r, "objectId", 0, 1, std::numeric_limits<long long>::max()))))
      matches.push_back(go);
  } else if (r.contains("path")) {
    if (GameObject* go = FindByPath(c.world(), StringArg(r, "path"))) matches.push_back(go);
  } else if (r.contains("name") || r.contains("tag")) {
    const bool byName = r.contains("name");
    const std::string key = StringArg(r, byName ? "name" : "tag");
    // The walk also visits inactive objects, so hidden ones are matched too unless "activeOnly"
    // drops them below.
    for (GameObject* go : AllObjects(c.world()))
      if ((byName ? go->name : go->tag) == key) matches.push_back(go);
  } else {
    throw CommandError("find needs \"name\", \"tag\", \"path\" or \"objectId\"");
  }
  json objects = json::array();
  // The filter runs after the matching, so it also applies to an object named by id or path, and
  // "count" is the number left after it.
  for (GameObject* go : matches)
    if (!activeOnly || go->activeInHierarchy()) objects.push_back(Describe(*go));
  return {{"count", objects.size()}, {"objects", objects}};
}

// Every field "get" can read, for one object; absent fields are ones the object does not have.
json Fields(GameObject& go) {
  json f = Describe(go);
  // The same value as "activeInHierarchy" from Describe, under the name that waitFor uses for it.
  f["active"] = go.activeInHierarchy();
  f["position"] = Vec(go.transform().position());
  f["localPosition"] = Vec(go.transform().localPosition());
  f["rotation"] = Vec(go.transform().eulerAngles());
  f["localScale"] = Vec(go.transform().localScale());
  json comps = json::array();
  for (auto& comp : go.components())
    if (comp && comp->IsLive()) comps.push_back(comp->ClassName());
  f["components"] = comps;
  // From here on a key is set only when the object has the matching component. Get relies on this:
  // a missing key becomes its "has no field" error.
  if (auto* t = go.GetComponent<Text>()) f["text"] = t->text;
  if (auto* i = go.GetComponent<Image>()) {
    f["fill"] = Num(i->fillAmount());
    f["sprite"] = i->sprite;
  }
  if (auto* g = go.GetComponent<Graphic>())
    f["color"] = json::array({Num(g->color.r), Num(g->color.g), Num(g->color.b), Num(g->color.a)});
  if (auto* s = go.GetComponent<Slider>()) f["value"] = Num(s->value());
  if (auto* t = go.GetComponent<Toggle>()) f["isOn"] = t->isOn();
  if (auto* s = go.GetComponent<Selectable>()) f["interactable"] = s->IsInteractable();
  // A UI element gets a rectangle and any other object at most a point, never both. Without a main
  // camera a 3D object gets neither.
  if (auto* rt = go.GetComponent<RectTransform>()) {
    const Rect rect = rt->GetScreenRect();
    f["screenRect"] = json::array({Num(rect.x), Num(rect.y), Num(rect.width), Num(rect.height)});
  } else if (Camera* cam = Camera::main()) {
    // Where a 3D object shows through the main camera (pixels, top left), when in front of it.
    const Vec3 p = cam->WorldToScreenPoint(go.transform().position());
    // A point behind the camera still projects to coordinates, but mirrored ones, so it is left
    // out.
    if (p.z > 0) f["screenPoint"] = json::array({Num(p.x), Num(p.y)});
  }
  return f;
}

// A component's inspectable fields (engine_api/FieldSink.h) as one JSON object.
class JsonFields : public FieldSink {
 public:
  // Filled by the calls ShowFields makes on this sink. If a component shows the same name twice,
  // the later value stays.
  json out = json::object();
  // JSON has no NaN or infinity, so these become null. The key is still set, so asking for that
  // field answers null and not that the field does not exist.
  void Number(const char* name, double v) override { out[name] = std::isfinite(v) ? json(v) : json(nullptr); }
  void Flag(const char* name, bool v) override { out[name] = v; }
  void Text(const char* name, const std::string& v) override { out[name] = v; }
  void Vector(const char* name, const Vec3& v) override { out[name] = Vec(v); }
};

// Picks the live component whose class name equals "component" exactly. "index", counted from 0 in
// the order of the object's list, chooses among several of one class.
json ComponentFields(GameObject& go, const json& r) {
  const std::string cls = StringArg(r, "component");
  const long long index = IntArg(r, "index", 0, 0, 1'000'000);
  long long seen = 0;
  for (auto& comp : go.components()) {
    // The counter moves only for a live component of the right class, since the tests before it
    // short-circuit. With Car, Light, Car and index 1, the first Car raises it to 1, Light leaves
    // it alone, and the second Car matches.
    if (!comp || !comp->IsLive() || comp->ClassName() != cls || seen++ != index) continue;
    JsonFields fields;
    comp->ShowFields(fields);
    json answer = {{"objectId", IdOf(go)}, {"path", PathOf(go)}, {"component", cls}};
    if (!r.contains("field")) {
      answer["fields"] = fields.out;
      return answer;
    }
    const std::string field = StringArg(r, "field");
    auto it = fields.out.find(field);
    if (it == fields.out.end()) {
      std::string names;
      // Lists the names the component did show, so a mistyped field can be corrected from the
      // message alone.
      for (auto& [k, v] : fields.out.items()) names += (names.empty() ? "" : ", ") + k;
      throw CommandError(cls + " on \"" + PathOf(go) + "\" shows no field \"" + field + "\"" +
                         (names.empty() ? " (it shows none)" : " (it shows " + names + ")"));
    }
    answer["field"] = field;
    answer["value"] = *it;
    return answer;
  }
  // Reached when there are too few matches. The number is named only above 0, as index 0 failing
  // means there is no such component at all.
  throw CommandError("\"" + PathOf(go) + "\" has no " + cls +
                     (index > 0 ? " number " + std::to_string(index) : std::string()));
}

json Get(CommandContext& c, const json& r) {
  GameObject& go = ObjectOf(c.world(), r);
  // With "component" present, "field" names a field of that component and not one of the object's
  // own.
  if (r.contains("component")) return ComponentFields(go, r);
  json fields = Fields(go);
  if (!r.contains("field")) return {{"object", fields}};
  const std::string field = StringArg(r, "field");
  auto it = fields.find(field);
  // The hint covers fields that depend on a UI component, where the name is right but this object
  // lacks the component.
  if (it == fields.end())
    throw CommandError("\"" + PathOf(go) + "\" has no field \"" + field + "\"" +
                       (field == "text" || field == "fill" || field == "value" ||
                                field == "interactable" || field == "isOn"
                            ? " (it has no such UI component)"
                            : ""));
  return {{"objectId", IdOf(go)}, {"path", PathOf(go)}, {"field", field}, {"value", *it}};
}

// ---- the store ----

json PrefJson(const PrefValue& v) {
  // The answer has the type and value form that ToPref accepts, so a finite value read here can be
  // written back without changing its type.
  if (auto* i = std::get_if<std::int32_t>(&v)) return {{"type", "int"}, {"value", *i}};
  return {{"type", "float"}, {"value", Num(std::get<float>(v))}};
}

json Prefs(CommandContext&, const json& r) {
  KeyValueStore& store = PlayerPrefs::Store();
  if (r.contains("key")) {
    const std::string key = StringArg(r, "key");
    auto v = store.Get(key);
    // A missing key is a valid answer and not an error, so a client can test for one.
    if (!v) return {{"key", key}, {"absent", true}};
    return Merge({{"key", key}, {"absent", false}}, PrefJson(*v));
  }
  json all = json::object();
  for (const std::string& key : store.Keys())
    if (auto v = store.Get(key)) all[key] = PrefJson(*v);
  return {{"count", all.size()}, {"prefs", all}};
}

// Takes a bare number, whose type follows from how it is written, or an object that states the
// type: 1 is an int, 1.0 a float, and {"type":"float","value":1} the float 1.
PrefValue ToPref(const std::string& key, const json& v) {
  std::string type;
  const json* value = &v;
  if (v.is_object()) {
    type = v.value("type", "");
    auto it = v.find("value");
    if (it == v.end()) throw CommandError("\"" + key + "\": missing \"value\"");
    value = &*it;
    // An empty type fails here as well, so the object form has to name one. The guess further down
    // therefore applies to bare numbers only.
    if (type != "int" && type != "float")
      throw CommandError("\"" + key + "\": \"type\" must be \"int\" or \"float\"");
  }
  // The number test must come first: reading a string as a double would throw the JSON library's
  // own exception instead of a CommandError that names the key.
  if (!value->is_number() || !std::isfinite(value->get<double>()))
    throw CommandError("\"" + key + "\": the value must be a number");
  if (type.empty()) type = value->is_number_integer() ? "int" : "float";
  // Values are checked against the key's type, never wrapped: 18446744073709551615 is not -1 and
  // 3.5e38 is not infinity.
  if (type == "int") {
    // With an explicit "int", 2.0 is refused too, because the JSON library keeps it as a
    // floating-point number.
    if (!value->is_number_integer()) throw CommandError("\"" + key + "\": an int must be whole");
    constexpr auto kMin = std::numeric_limits<std::int32_t>::min();
    constexpr auto kMax = std::numeric_limits<std::int32_t>::max();
    // Unsigned and signed numbers are compared in their own types. 2147483648 fails the first
    // test, and -2147483649 the second.
    if (value->is_number_unsigned() ? value->get<std::uint64_t>() > std::uint64_t{kMax}
                                    : value->get<std::int64_t>() < kMin ||
                                          value->get<std::int64_t>() > kMax)
      throw CommandError("\"" + key + "\": out of the 32-bit range");
    return static_cast<std::int32_t>(value->get<std::int64_t>());
  }
  const double d = value->get<double>();
  // Checked before the cast, because converting a double beyond the float range is undefined
  // behaviour.
  if (std::fabs(d) > std::numeric_limits<float>::max())
    throw CommandError("\"" + key + "\": out of the 32-bit float range");
  return static_cast<float>(d);
}

json SetPrefs(CommandContext&, const json& r) {
  const json& values = Arg(r, "values");
  if (!values.is_object() || values.empty())
    throw CommandError("\"values\" must be an object of key: value");
  // Checked as a whole first, so a bad entry leaves the store untouched.
  std::vector<std::pair<std::string, PrefValue>> writes;
  // ToPref throws at the first bad entry: {"a":1,"b":"x"} fails at b while a is still only in the
  // list.
  for (auto& [key, v] : values.items()) writes.emplace_back(key, ToPref(key, v));
  for (auto& [key, v] : writes) {
    if (auto* i = std::get_if<std::int32_t>(&v)) PlayerPrefs::SetInt(key, *i);
    else PlayerPrefs::SetFloat(key, std::get<float>(v));
  }
  return {{"written", writes.size()}};
}

json DeletePrefs(CommandContext&, const json& r) {
  // "all" takes precedence, and "keys" is then not looked at.
  if (r.value("all", false)) {
    PlayerPrefs::DeleteAll();
    return {{"deleted", "all"}};
  }
  const json& keys = Arg(r, "keys");
  if (!keys.is_array()) throw CommandError("\"keys\" must be a list of key names");
  // A separate pass over the types, so a wrong entry late in the list stops the command before the
  // first key is deleted.
  for (auto& k : keys)
    if (!k.is_string()) throw CommandError("\"keys\" must be a list of key names");
  for (auto& k : keys) PlayerPrefs::DeleteKey(k.get<std::string>());
  // Counts the names given, not the keys that existed; a name listed twice counts twice.
  return {{"deleted", keys.size()}};
}

// ---- log, quit, help ----

const char* LevelName(LogLevel l) {
  switch (l) {
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
  }
  // Reached only by a value outside the enumerators. With no default in the switch, a compiler can
  // still warn when a new level is added.
  return "info";
}

// Marks number the lines from the start of the run; only the recent ones are kept in memory, so
// a mark older than that answers what is left and how many lines went ("dropped").
json Log(CommandContext& c, const json& r) {
  const auto& lines = Debug::Lines();
  const std::size_t first = Debug::FirstLine(), end = Debug::LineCount();
  // Without "since" the reading continues where this context's last log command ended.
  const long long since = IntArg(r, "since", static_cast<long long>(c.logMark), 0,
                                 std::numeric_limits<long long>::max());
  const std::string contains = r.contains("contains") ? StringArg(r, "contains") : "";
  const std::size_t from = std::min(static_cast<std::size_t>(since), end);
  json out = json::array();
  for (std::size_t i = from < first ? 0 : from - first; i < lines.size(); ++i) {
    if (!contains.empty() && lines[i].text.find(contains) == std::string::npos) continue;
    out.push_back({{"level", LevelName(lines[i].level)}, {"text", lines[i].text},
                   {"frame", lines[i].frame}});
  }
  // Moves to the end even when "contains" hid some lines, so those are not offered again unless
  // "since" asks for them.
  c.logMark = end;
  json answer = {{"lines", out}, {"mark", end}};
  if (from < first) answer["dropped"] = first - from;
  return answer;
}

// Runs no frames: it asks the game to quit, marks the session as ended, and reads the clock after
// both.
json Quit(CommandContext& c, const json&) {
  Application::Quit();
  c.endSession = true;
  return Clock();
}

}  // namespace

void AddBuiltinCommands(CommandRegistry& reg) {
  reg.Add("step", "run N frames: {\"frames\":N} (default 1)", Step);
  reg.Add("wait", "run frames until N seconds of game time passed: {\"seconds\":S}", WaitGame);
  reg.Add("waitReal", "run frames until N ms of real time passed: {\"ms\":M}", WaitReal);
  reg.Add("waitFor",
          "run frames until {\"scene\":I|NAME}, {\"path\":P,\"active\":B} or {\"log\":TEXT} "
          "holds (\"maxFrames\", default 36000)",
          WaitFor);
  reg.Add("timeScale", "the game's time scale", TimeScale);
  reg.Add("back", "press the back key (Esc at the window): the scene's marked back target", Back);
  reg.Add("pause",
          "pause as a player does: the back key opens the settings, then frames run until the "
          "game's time scale is 0 ({\"maxFrames\":N}, default 600)",
          Pause);
  reg.Add("scene", "index and name of the active scene", Scene);
  reg.Add("find", "objects by {\"name\"}, {\"tag\"} or {\"path\"}, with their active state", Find);
  reg.Add("get",
          "fields of an object: {\"path\":P, \"field\":F} (all fields without F); of one of its "
          "components: {\"path\":P, \"component\":C, \"field\":F}",
          Get);
  reg.Add("prefs", "a store key with its type, or absent: {\"key\":K}; all keys without K", Prefs);
  reg.Add("setPrefs", "write keys: {\"values\":{K:1, K:0.5, K:{\"type\":\"float\",\"value\":1}}}",
          SetPrefs);
  reg.Add("deletePrefs", "remove keys: {\"keys\":[K,...]} or {\"all\":true}", DeletePrefs);
  reg.Add("log", "log lines since the last look or {\"since\":MARK}, filter {\"contains\":T}", Log);
  reg.Add("quit", "end the game and the session", Quit);
  // Reads the registry when called, not now, so commands that other layers add later are listed
  // too.
  reg.Add("help", "every command", [](CommandContext& c, const json&) {
    json list = json::object();
    for (auto& [name, help] : c.commands().Help()) list[name] = help;
    return json{{"commands", list}};
  });
  AddUiCommands(reg);
}

}  // namespace kw::automation
