#include "scenes/patrol/WorldIdentityRecords.h"

#include <iterator>

#include "engine_api/Animation.h"
#include "engine_api/Content.h"
#include "engine_api/GameObject.h"
#include "engine_api/Model.h"
#include "engine_api/Render.h"
#include "engine_api/Transform.h"

kw::Prefab MakeDriverModel(const std::string& name, const kw::Color& skin, const kw::Color& shirt,
                           const WorldFigureLook& look, const kw::Color& trousers) {
  return kw::Prefab(name, [skin, shirt, look, trousers](kw::GameObject& root) {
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
    person->secondary = trousers;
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
// Casual clothes in the game's bright palette, a different pair for each citizen, so the driver in
// the window reads as a person in a colourful shirt rather than a dark shape.
struct DriverClothes {
  kw::Color shirt, trousers;
};
constexpr kw::Color Hex(unsigned rgb) {
  return {static_cast<float>((rgb >> 16) & 0xFF) / 255.0f, static_cast<float>((rgb >> 8) & 0xFF) / 255.0f,
          static_cast<float>(rgb & 0xFF) / 255.0f, 1};
}
const DriverClothes kDriverClothes[] = {
    {Hex(0xD64541), Hex(0x3C5A8A)}, {Hex(0xF2C94C), Hex(0x3A3D45)}, {Hex(0x3A7BD5), Hex(0xB59A6A)},
    {Hex(0x4CAF50), Hex(0x3C5A8A)}, {Hex(0xF2994A), Hex(0x5A4636)}, {Hex(0xE56B9F), Hex(0x3A3D45)},
    {Hex(0x2BB3A3), Hex(0xB59A6A)}, {Hex(0xF4F4F4), Hex(0x3C5A8A)}, {Hex(0x8E5CC4), Hex(0x3A3D45)},
    {Hex(0xB8BEC6), Hex(0x5A4636)}, {Hex(0x2B2B2B), Hex(0x6B7380)},
};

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
    WorldFigureLook figure;
    figure.variant = static_cast<int>(i) * 7;
    // Turned a little towards the driver's window, where the officer comes up: the face shows
    // three-quarters at the pull-over instead of in profile.
    figure.yaw = -20.0f;
    const DriverClothes& wear = kDriverClothes[i % std::size(kDriverClothes)];
    ch._Model = MakeDriverModel("Driver_" + std::to_string(i), skin, wear.shirt, figure, wear.trousers);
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
