#include "scenes/patrol/WorldIdentityRecords.h"

#include "engine_api/Animation.h"
#include "engine_api/Content.h"
#include "engine_api/GameObject.h"
#include "engine_api/Render.h"
#include "engine_api/Transform.h"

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

namespace {
WorldIdentityRecords ReadWorldIdentityRecords(const kw::ContentNode& root) {
  root.Object();
  WorldIdentityRecords r;
  r.carID = std::make_shared<CarID>();
  r.carID->_NoPlate = root["plates"].Texts(1);
  // Three bands of description lines: 0-3, 4-7 and 8 onwards.
  r.carID->_GoodPrompts = root["goodPrompts"].Texts(9);
  r.carID->_FinePrompts = root["finePrompts"].Texts(9);
  r.carID->_BadPrompts = root["badPrompts"].Texts(9);

  r.citizens = std::make_shared<CitizenID>();
  // Entries 0-6 drive good and average cars, 7-10 the bad ones.
  const std::vector<kw::ContentNode> citizens = root["citizens"].List(11);
  for (std::size_t i = 0; i < citizens.size(); ++i) {
    const kw::ContentNode& c = citizens[i].Object();
    Character ch;
    ch.name = c["name"].Text();
    ch.licenseExpiry = c["licenseExpiry"].Text();
    ch.wrongName = c["wrongName"].Text();
    ch.wrongLicenseExpiry = c["wrongLicenseExpiry"].Text();
    ch._Image = c["image"].Text();
    const kw::Color skin = c["modelColor"].Colour();
    const kw::Color shirt{0.2f + 0.07f * static_cast<float>(i % 10), 0.3f, 0.55f - 0.04f * static_cast<float>(i % 10), 1};
    ch._Model = MakeDriverModel("Driver_" + std::to_string(i), skin, shirt);
    r.citizens->_character.push_back(std::move(ch));
  }

  const kw::ContentNode& police = root["policeOfficer"].Object();
  r.policeRender = police["image"].Text();
  r.policeModel = MakeDriverModel("PoliceDriver", police["modelColor"].Colour(), kw::Color{0.1f, 0.15f, 0.45f, 1});

  const kw::ContentNode& d = root["dialogues"].Object();
  r.dialogues = std::make_shared<DriverDialogues>();
  r.dialogues->goodDialogue = d["goodDialogue"].Texts(1);
  r.dialogues->fineDialogue = d["fineDialogue"].Texts(1);
  r.dialogues->badDialogue = d["badDialogue"].Texts(1);
  r.dialogues->goodMoodtext = d["goodMoodtext"].Texts(1);
  r.dialogues->avgPlayerMoodText = d["avgPlayerMoodText"].Texts(1);
  r.dialogues->badPlayerMoodText = d["badPlayerMoodText"].Texts(1);
  r.dialogues->avgDriverMoodText = d["avgDriverMoodText"].Texts(1);
  r.dialogues->badDriverMoodText = d["badDriverMoodText"].Texts(1);
  return r;
}
}  // namespace

WorldIdentityRecords ParseWorldIdentityRecords(const std::string& jsonText, const std::string& source) {
  return ReadWorldIdentityRecords(kw::ContentDocument::Parse(jsonText, source)->root());
}

WorldIdentityRecords LoadWorldIdentityRecords(const std::string& path) {
  return ReadWorldIdentityRecords(kw::ContentDocument::Load(path)->root());
}
