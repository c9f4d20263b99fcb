#include "scenes/patrol/WorldIdentityRecords.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>

#include "engine_api/Animation.h"
#include "engine_api/GameObject.h"
#include "engine_api/Render.h"
#include "engine_api/Transform.h"

namespace {
using nlohmann::json;

[[noreturn]] void Fail(const std::string& source, const std::string& field, const std::string& expected) {
  throw std::runtime_error(source + ": " + field + ": expected " + expected);
}

std::vector<std::string> Strings(const json& j, const std::string& key, std::size_t min, const std::string& source,
                                 const std::string& prefix = "") {
  const std::string field = prefix + key;
  if (!j.contains(key) || !j[key].is_array()) Fail(source, field, "a list of texts");
  std::vector<std::string> out;
  for (std::size_t i = 0; i < j[key].size(); ++i) {
    const auto& v = j[key][i];
    if (!v.is_string() || v.get<std::string>().empty())
      Fail(source, field + "[" + std::to_string(i) + "]", "a non-empty text");
    out.push_back(v.get<std::string>());
  }
  if (out.size() < min) Fail(source, field, "at least " + std::to_string(min) + " entries, found " + std::to_string(out.size()));
  return out;
}

std::string Text(const json& j, const std::string& key, const std::string& source, const std::string& field) {
  if (!j.contains(key) || !j[key].is_string() || j[key].get<std::string>().empty())
    Fail(source, field + "." + key, "a non-empty text");
  return j[key].get<std::string>();
}

kw::Color Colour(const json& j, const std::string& key, const std::string& source, const std::string& field) {
  if (!j.contains(key) || !j[key].is_array() || j[key].size() != 3)
    Fail(source, field + "." + key, "three numbers from 0 to 1");
  kw::Color c;
  float* parts[3] = {&c.r, &c.g, &c.b};
  for (int i = 0; i < 3; ++i) {
    if (!j[key][i].is_number()) Fail(source, field + "." + key, "three numbers from 0 to 1");
    *parts[i] = j[key][i].get<float>();
  }
  return c;
}
}  // namespace

kw::Prefab MakeDriverModel(const std::string& name, const kw::Color& skin, const kw::Color& shirt) {
  return kw::Prefab(name, [skin, shirt](kw::GameObject& root) {
    auto* body = root.AddComponent<kw::MeshRenderer>();
    body->mesh = kw::PrimitiveType::Capsule;
    body->color = shirt;
    body->meshScale = kw::Vec3(0.45f, 0.5f, 0.35f);
    auto& head = *root.world().CreateGameObject("Head", &root.transform());
    head.transform().SetLocalPosition(kw::Vec3(0, 0.45f, 0));
    auto* face = head.AddComponent<kw::MeshRenderer>();
    face->mesh = kw::PrimitiveType::Sphere;
    face->color = skin;
    face->meshScale = kw::Vec3(0.28f);
    // Small gestures through the driver's window.
    auto* anim = root.AddComponent<kw::Animator>();
    auto controller = std::make_shared<kw::AnimatorController>();
    controller->name = "Driver";
    auto clip = [](const std::string& state, float nod) {
      kw::AnimationClip c(state, 0.8f);
      c.Position("Head", {{0.0f, {0, 0.45f, 0}}, {0.4f, {0, 0.45f - nod, 0.05f}}, {0.8f, {0, 0.45f, 0}}});
      return kw::AnimationClips::Register(c);
    };
    controller->states.push_back({"Idle", nullptr, 1.0f, ""});
    controller->states.push_back({"LetGo", clip("Driver_LetGo", 0.03f), 1.0f, "Idle"});
    controller->states.push_back({"Letgo", clip("Driver_Letgo", 0.06f), 1.0f, "Idle"});
    controller->states.push_back({"Fine", clip("Driver_Fine", 0.1f), 1.0f, "Idle"});
    controller->states.push_back({"Arrest", clip("Driver_Arrest", 0.2f), 1.0f, "Idle"});
    controller->defaultState = "Idle";
    anim->SetController(controller);
  });
}

WorldIdentityRecords ParseWorldIdentityRecords(const std::string& jsonText, const std::string& source) {
  json j;
  try {
    j = json::parse(jsonText);
  } catch (const json::exception& e) {
    throw std::runtime_error(source + ": not valid JSON: " + e.what());
  }
  if (!j.is_object()) Fail(source, "(top level)", "an object");
  WorldIdentityRecords r;
  r.carID = std::make_shared<CarID>();
  r.carID->_NoPlate = Strings(j, "plates", 1, source);
  // Three bands of description lines: 0-3, 4-7 and 8 onwards.
  r.carID->_GoodPrompts = Strings(j, "goodPrompts", 9, source);
  r.carID->_FinePrompts = Strings(j, "finePrompts", 9, source);
  r.carID->_BadPrompts = Strings(j, "badPrompts", 9, source);

  if (!j.contains("citizens") || !j["citizens"].is_array()) Fail(source, "citizens", "a list of citizens");
  r.citizens = std::make_shared<CitizenID>();
  const auto& list = j["citizens"];
  for (std::size_t i = 0; i < list.size(); ++i) {
    const std::string field = "citizens[" + std::to_string(i) + "]";
    const auto& c = list[i];
    if (!c.is_object()) Fail(source, field, "an object");
    Character ch;
    ch.name = Text(c, "name", source, field);
    ch.licenseExpiry = Text(c, "licenseExpiry", source, field);
    ch.wrongName = Text(c, "wrongName", source, field);
    ch.wrongLicenseExpiry = Text(c, "wrongLicenseExpiry", source, field);
    ch._Image = Text(c, "image", source, field);
    const kw::Color skin = Colour(c, "modelColor", source, field);
    const kw::Color shirt{0.2f + 0.07f * static_cast<float>(i % 10), 0.3f, 0.55f - 0.04f * static_cast<float>(i % 10), 1};
    ch._Model = MakeDriverModel("Driver_" + std::to_string(i), skin, shirt);
    r.citizens->_character.push_back(std::move(ch));
  }
  // Entries 0-6 drive good and average cars, 7-10 the bad ones.
  if (r.citizens->_character.size() < 11)
    Fail(source, "citizens", "at least 11 entries, found " + std::to_string(r.citizens->_character.size()));

  if (!j.contains("policeOfficer") || !j["policeOfficer"].is_object()) Fail(source, "policeOfficer", "an object");
  r.policeRender = Text(j["policeOfficer"], "image", source, "policeOfficer");
  r.policeModel = MakeDriverModel("PoliceDriver", Colour(j["policeOfficer"], "modelColor", source, "policeOfficer"),
                                  kw::Color{0.1f, 0.15f, 0.45f, 1});

  if (!j.contains("dialogues") || !j["dialogues"].is_object()) Fail(source, "dialogues", "an object");
  const auto& d = j["dialogues"];
  r.dialogues = std::make_shared<DriverDialogues>();
  r.dialogues->goodDialogue = Strings(d, "goodDialogue", 1, source, "dialogues.");
  r.dialogues->fineDialogue = Strings(d, "fineDialogue", 1, source, "dialogues.");
  r.dialogues->badDialogue = Strings(d, "badDialogue", 1, source, "dialogues.");
  r.dialogues->goodMoodtext = Strings(d, "goodMoodtext", 1, source, "dialogues.");
  r.dialogues->avgPlayerMoodText = Strings(d, "avgPlayerMoodText", 1, source, "dialogues.");
  r.dialogues->badPlayerMoodText = Strings(d, "badPlayerMoodText", 1, source, "dialogues.");
  r.dialogues->avgDriverMoodText = Strings(d, "avgDriverMoodText", 1, source, "dialogues.");
  r.dialogues->badDriverMoodText = Strings(d, "badDriverMoodText", 1, source, "dialogues.");
  return r;
}

WorldIdentityRecords LoadWorldIdentityRecords(const std::string& path) {
  std::ifstream in(path);
  if (!in) throw std::runtime_error(path + ": cannot be read");
  std::stringstream ss;
  ss << in.rdbuf();
  return ParseWorldIdentityRecords(ss.str(), path);
}
