#include "scenes/patrol/WorldIdentityRecords.h"

#include "engine_api/Animation.h"
#include "engine_api/Content.h"
#include "engine_api/GameObject.h"
#include "engine_api/Model.h"
#include "engine_api/Render.h"
#include "engine_api/Transform.h"

kw::Prefab MakeDriverModel(const std::string& name, const kw::Color& skin, const kw::Color& shirt,
                           const WorldFigureLook& look) {
  return kw::Prefab(name, [skin, shirt, look](kw::GameObject& root) {
    // The nods move "Head", which carries the whole figure: a seated figure's hips rest on the
    // seat (the origin), a standing one's feet 0.9 m below it.
    auto& head = *root.world().CreateGameObject("Head", &root.transform());
    head.transform().SetLocalPosition(kw::Vec3(0, 0.45f, 0));
    auto& figure = *root.world().CreateGameObject("Figure", &head.transform());
    const bool seated = look.pose == kw::FigurePose::Sitting;
    figure.transform().SetLocalPosition(kw::Vec3(0, -0.45f - (seated ? 0.62f : 0.9f), 0));
    figure.transform().SetLocalEulerAngles(kw::Vec3(0, look.yaw, 0));
    auto* person = figure.AddComponent<kw::ModelRenderer>();
    person->model = look.model;
    person->pose = look.pose;
    person->primary = shirt;
    person->secondary = kw::Color{0.22f, 0.26f, 0.36f, 1};
    person->skin = skin;
    person->variant = look.variant;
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
    WorldFigureLook figure;
    figure.variant = static_cast<int>(i) * 7;
    ch._Model = MakeDriverModel("Driver_" + std::to_string(i), skin, shirt, figure);
    r.citizens->_character.push_back(std::move(ch));
  }

  // Copies: Object() hands back the node it was called on, here a temporary.
  const kw::ContentNode police = root["policeOfficer"].Object();
  r.policeRender = police["image"].Text();
  WorldFigureLook officer;
  officer.model = "person.officer";
  r.policeModel = MakeDriverModel("PoliceDriver", police["modelColor"].Colour(), kw::Color{0.1f, 0.15f, 0.45f, 1}, officer);

  const kw::ContentNode d = root["dialogues"].Object();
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
