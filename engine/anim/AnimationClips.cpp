/*
 * Keeps clips and animator controllers by name and loads them from JSON. LoadFile reads the text
 * and passes it to LoadJson, which builds every clip and controller in local vectors, throwing at
 * the first error. Only when the whole document has passed does it register the clips, bind the
 * controllers' states to them and register the controllers. Lookups return shared pointers to
 * const objects, so content does not change once it is registered.
 */
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>

#include "engine/anim/NamedLibrary.h"
#include "engine_api/Animation.h"
#include "engine_api/World.h"

namespace kw {

namespace {

struct ClipLibrary {
  NamedLibrary<AnimationClip> clips;
  NamedLibrary<AnimatorController> controllers;
};

// The library is fetched from the current World on every call and is not kept in a C++ static, so
// a world has to be current before content is registered or looked up.
ClipLibrary& Lib() {
  return World::Current().Statics<ClipLibrary>();
}

using nlohmann::json;

// Builds messages such as "a.json: clips[0] (walk).length: must not be negative". Being noreturn,
// it lets ArgOf and PropertyOf end on a call to it without returning a value.
[[noreturn]] void Fail(const std::string& source, const std::string& where,
                       const std::string& what) {
  throw std::runtime_error(source + ": " + where + ": " + what);
}

float Number(const json& j, const std::string& source, const std::string& where) {
  if (!j.is_number()) Fail(source, where, "expected a number");
  return j.get<float>();
}

MessageArg ArgOf(const json& j, const std::string& source, const std::string& where) {
  if (j.is_null()) return {};
  if (j.is_boolean()) return j.get<bool>();
  // The integer test has to come first because is_number is also true for integers. So 3 is sent
  // as an int and 3.0 as a float.
  if (j.is_number_integer()) return j.get<int>();
  if (j.is_number()) return j.get<float>();
  if (j.is_string()) return j.get<std::string>();
  Fail(source, where, "expected an int, float, string or bool");
}

TrackProperty PropertyOf(const json& j, const std::string& source, const std::string& where) {
  static const std::pair<const char*, TrackProperty> names[] = {
      {"position", TrackProperty::LocalPosition},
      {"rotation", TrackProperty::LocalRotation},
      {"scale", TrackProperty::LocalScale},
      {"active", TrackProperty::Active},
      {"color", TrackProperty::Color},
      {"fill", TrackProperty::ImageFill}};
  if (j.is_string())
    for (auto& [n, p] : names)
      if (j.get<std::string>() == n) return p;
  Fail(source, where, "expected one of position, rotation, scale, active, color, fill");
}

// The number of values that follow the time in a key. A position key has four entries, such as
// [0.5, 1, 2, 3], a color key has five, and the default case covers active and fill with two.
std::size_t ArityOf(TrackProperty p) {
  switch (p) {
    case TrackProperty::LocalPosition:
    case TrackProperty::LocalRotation:
    case TrackProperty::LocalScale:
      return 3;
    case TrackProperty::Color:
      return 4;
    default:
      return 1;
  }
}

// Turns one JSON entry into a clip without touching the library. Optional fields that are absent
// keep a default, while a field of the wrong type throws.
AnimationClip ClipOf(const json& j, const std::string& source, const std::string& where) {
  if (!j.is_object()) Fail(source, where, "expected an object");
  AnimationClip clip;
  if (!j.contains("name") || !j["name"].is_string() || j["name"].get<std::string>().empty())
    Fail(source, where + ".name", "expected a non-empty string");
  clip.name = j["name"].get<std::string>();
  // From here on messages carry the clip's name as well as its index.
  const std::string at = where + " (" + clip.name + ")";
  // The length has to be known before the events are read, since it is both their default time and
  // their upper limit.
  clip.length = j.contains("length") ? Number(j["length"], source, at + ".length") : 1.0f;
  if (clip.length < 0) Fail(source, at + ".length", "must not be negative");
  if (j.contains("loop")) {
    if (!j["loop"].is_boolean()) Fail(source, at + ".loop", "expected true or false");
    clip.loop = j["loop"].get<bool>();
  }
  if (j.contains("tracks")) {
    if (!j["tracks"].is_array()) Fail(source, at + ".tracks", "expected an array");
    for (std::size_t i = 0; i < j["tracks"].size(); ++i) {
      const json& t = j["tracks"][i];
      const std::string tw = at + ".tracks[" + std::to_string(i) + "]";
      if (!t.is_object()) Fail(source, tw, "expected an object");
      AnimationTrack tr;
      if (t.contains("path")) {
        if (!t["path"].is_string()) Fail(source, tw + ".path", "expected a string");
        tr.path = t["path"].get<std::string>();
      }
      if (!t.contains("property")) Fail(source, tw + ".property", "missing");
      tr.property = PropertyOf(t["property"], source, tw + ".property");
      const std::size_t arity = ArityOf(tr.property);
      if (!t.contains("keys") || !t["keys"].is_array() || t["keys"].empty())
        Fail(source, tw + ".keys", "expected a non-empty array of [time, values...]");
      for (std::size_t k = 0; k < t["keys"].size(); ++k) {
        const json& key = t["keys"][k];
        const std::string kw = tw + ".keys[" + std::to_string(k) + "]";
        if (!key.is_array() || key.size() != arity + 1)
          Fail(source, kw, "expected [time, " + std::to_string(arity) + " value(s)]");
        AnimationKey ak;
        ak.time = Number(key[0], source, kw);
        for (std::size_t c = 0; c < arity; ++c) {
          // An active key may be true, false or a number. ApplyTrack later treats values above 0.5
          // as on.
          if (tr.property == TrackProperty::Active && key[c + 1].is_boolean())
            ak.value[c] = key[c + 1].get<bool>() ? 1.0f : 0.0f;
          else
            ak.value[c] = Number(key[c + 1], source, kw);
        }
        // These keys bypass the sorting in MakeTrack, so the order Evaluate needs is enforced
        // here. Equal times are allowed and make a jump in value.
        if (!tr.keys.empty() && ak.time < tr.keys.back().time)
          Fail(source, kw, "key times must not go backwards");
        tr.keys.push_back(ak);
      }
      clip.tracks.push_back(std::move(tr));
    }
  }
  if (j.contains("events")) {
    if (!j["events"].is_array()) Fail(source, at + ".events", "expected an array");
    for (std::size_t i = 0; i < j["events"].size(); ++i) {
      const json& e = j["events"][i];
      const std::string ew = at + ".events[" + std::to_string(i) + "]";
      if (!e.is_object() || !e.contains("function") || !e["function"].is_string())
        Fail(source, ew + ".function", "expected a string");
      float time = clip.length;  // an event without a time is the end event
      if (e.contains("time")) time = Number(e["time"], source, ew + ".time");
      // Both ends are allowed. Playback clamps its time to the clip's length, so a later event
      // could not fire.
      if (time < 0 || time > clip.length) Fail(source, ew + ".time", "outside the clip");
      // Event inserts by time, so the document may list its events in any order.
      clip.Event(time, e["function"].get<std::string>(),
                 e.contains("arg") ? ArgOf(e["arg"], source, ew + ".arg") : MessageArg{});
    }
  }
  return clip;
}

}  // namespace

// States and playbacks that already hold a clip of this name keep the old one, since they store
// the pointer and not the name.
ClipPtr AnimationClips::Register(AnimationClip clip) {
  return Lib().clips.Register(std::make_shared<const AnimationClip>(std::move(clip)));
}

ClipPtr AnimationClips::Find(std::string_view name) {
  return Lib().clips.Find(name);
}

ControllerPtr AnimatorControllers::Register(AnimatorController controller) {
  return Lib().controllers.Register(
      std::make_shared<const AnimatorController>(std::move(controller)));
}

ControllerPtr AnimatorControllers::Find(std::string_view name) {
  return Lib().controllers.Find(name);
}

void AnimationClips::LoadJson(const std::string& text, const std::string& source) {
  json doc;
  try {
    doc = json::parse(text);
  } catch (const json::exception& e) {  // syntax, or a number beyond a double (1e999)
    // Rethrown as a runtime_error so that parse errors have the same type and message form as the
    // content errors below.
    Fail(source, "document", std::string("not valid JSON (") + e.what() + ")");
  }
  if (!doc.is_object()) Fail(source, "document", "expected an object with \"clips\"");
  // Check everything before registering anything, so bad content changes nothing.
  std::vector<AnimationClip> clips;
  if (doc.contains("clips")) {
    if (!doc["clips"].is_array()) Fail(source, "clips", "expected an array");
    for (std::size_t i = 0; i < doc["clips"].size(); ++i)
      clips.push_back(ClipOf(doc["clips"][i], source, "clips[" + std::to_string(i) + "]"));
  }
  // The document's own clips are not in the library yet, so a state's clip name is looked up among
  // them first and then among those registered earlier.
  auto known = [&clips](const std::string& n) {
    for (auto& c : clips)
      if (c.name == n) return true;
    return AnimationClips::Find(n) != nullptr;
  };
  std::vector<AnimatorController> controllers;
  if (doc.contains("controllers")) {
    if (!doc["controllers"].is_array()) Fail(source, "controllers", "expected an array");
    for (std::size_t i = 0; i < doc["controllers"].size(); ++i) {
      const json& c = doc["controllers"][i];
      const std::string cw = "controllers[" + std::to_string(i) + "]";
      if (!c.is_object() || !c.contains("name") || !c["name"].is_string())
        Fail(source, cw + ".name", "expected a string");
      AnimatorController ctrl;
      ctrl.name = c["name"].get<std::string>();
      if (c.contains("default")) {
        if (!c["default"].is_string()) Fail(source, cw + ".default", "expected a string");
        ctrl.defaultState = c["default"].get<std::string>();
      }
      if (!c.contains("states") || !c["states"].is_array() || c["states"].empty())
        Fail(source, cw + ".states", "expected a non-empty array");
      for (std::size_t s = 0; s < c["states"].size(); ++s) {
        const json& st = c["states"][s];
        const std::string sw = cw + ".states[" + std::to_string(s) + "]";
        if (!st.is_object() || !st.contains("name") || !st["name"].is_string())
          Fail(source, sw + ".name", "expected a string");
        AnimatorState state;
        state.name = st["name"].get<std::string>();
        if (st.contains("clip")) {
          if (!st["clip"].is_string() || !known(st["clip"].get<std::string>()))
            Fail(source, sw + ".clip", "names no known clip");
          state.clip = nullptr;  // resolved after registration below
        }
        // A speed of 0 is accepted. It holds the state where it is, because AnimationSystem::Step
        // ignores a time step that is not above zero.
        if (st.contains("speed")) state.speed = Number(st["speed"], source, sw + ".speed");
        if (st.contains("next")) {
          if (!st["next"].is_string()) Fail(source, sw + ".next", "expected a string");
          state.next = st["next"].get<std::string>();
        }
        ctrl.states.push_back(std::move(state));
      }
      // Checked only after all the states are read, so a state may name one that comes later in
      // the array.
      for (std::size_t s = 0; s < ctrl.states.size(); ++s)
        if (!ctrl.states[s].next.empty() && !ctrl.Find(ctrl.states[s].next))
          Fail(source, cw + ".states[" + std::to_string(s) + "].next", "names no state");
      // An empty default is fine: Animator::SetController then starts with the first state.
      if (!ctrl.defaultState.empty() && !ctrl.Find(ctrl.defaultState))
        Fail(source, cw + ".default", "names no state");
      controllers.push_back(std::move(ctrl));
    }
  }
  // Clips go in before the controllers are bound, so that Find below returns this document's
  // version of a clip that replaces an older one. If the document repeats a name, the last entry
  // wins.
  for (auto& c : clips) Register(std::move(c));
  if (doc.contains("controllers"))
    for (std::size_t i = 0; i < controllers.size(); ++i) {
      // Every entry was either stored or ended the load with an exception, so index i means the
      // same controller in doc and in the vector. The same holds for the states.
      const json& c = doc["controllers"][i];
      for (std::size_t s = 0; s < controllers[i].states.size(); ++s)
        if (c["states"][s].contains("clip"))
          controllers[i].states[s].clip = Find(c["states"][s]["clip"].get<std::string>());
      AnimatorControllers::Register(std::move(controllers[i]));
    }
}

// The path doubles as the source name at the start of error messages.
void AnimationClips::LoadFile(const std::string& path) {
  std::ifstream in(path);
  if (!in) throw std::runtime_error(path + ": cannot be opened");
  std::stringstream ss;
  ss << in.rdbuf();
  LoadJson(ss.str(), path);
}

}  // namespace kw
