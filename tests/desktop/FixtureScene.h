/*
 * Fills a caller's World with a fixed set of objects and returns pointers to four of them, so a
 * caller can reach those without a search by name. BuildFixtureScene makes its solid shapes
 * through AddMesh and its canvas widgets through a local lambda, and both take a parent transform,
 * so a child's position is an offset from its parent. Fog is set through RenderSettings::Get() and
 * not on the World argument, and the old values are not put back here.
 */
#pragma once
// A small scene with one of everything the frontend draws: a road with lane marks, boxes built
// into a car with glass, an outline and a number plate, a figure, a radar line, fog and sky, and
// a screen canvas with a panel, a label, a button, a bare slider and a radial meter.
#include "engine_api/Camera.h"
#include "engine_api/Effects.h"
#include "engine_api/GameObject.h"
#include "engine_api/Render.h"
#include "engine_api/UI.h"
#include "engine_api/World.h"

namespace kw::test {

// Plain pointers that free nothing. They are null until BuildFixtureScene sets all four.
struct FixtureRefs {
  Button* button = nullptr;
  Slider* slider = nullptr;
  Image* meter = nullptr;
  GameObject* car = nullptr;
};

// Position and size are local. Car_1 and Officer are left at their default scale, so the sizes
// given for their parts are not stretched by the parent.
inline GameObject* AddMesh(World& w, const char* name, PrimitiveType type, Vec3 pos, Vec3 size,
                           Color color, const char* material = "", Transform* parent = nullptr) {
  GameObject* go = w.CreateGameObject(name, parent);
  go->transform().SetLocalPosition(pos);
  go->transform().SetLocalScale(size);
  auto* r = go->AddComponent<MeshRenderer>();
  r->mesh = type;
  r->color = color;
  r->material = material;
  return go;
}

// Parents are created before their children, because each child needs its parent's transform. A
// second call on the same World adds a second set of objects.
inline FixtureRefs BuildFixtureScene(World& w) {
  FixtureRefs refs;
  GameObject* cam = w.CreateGameObject("Main Camera");
  cam->tag = "MainCamera";
  cam->transform().SetPosition({3, 3.5f, -9});
  cam->transform().LookAt({0, 0.6f, 2});
  cam->AddComponent<Camera>();
  cam->AddComponent<PostProcess>()->profile = "Default";

  GameObject* sun = w.CreateGameObject("Sun");
  sun->transform().SetEulerAngles({50, -30, 0});
  sun->AddComponent<Light>()->intensity = 0.9f;

  auto& rs = RenderSettings::Get();
  // The camera stands at z = -9, so lane marks from z = 16 on are more than 20 away and fall in
  // the fog range.
  rs.fog = true;
  rs.fogStartDistance = 20;
  rs.fogEndDistance = 120;

  AddMesh(w, "Road", PrimitiveType::Plane, {0, 0, 40}, {1.6f, 1, 10}, Color::White(), "Road");
  // Grass lies 0.02 below the road and the lane marks sit just above it, so the flat surfaces
  // don't share a height and flicker.
  AddMesh(w, "Grass", PrimitiveType::Plane, {0, -0.02f, 40}, {12, 1, 12}, Color::White(), "Grass");
  for (int i = 0; i < 12; ++i)
    AddMesh(w, "Lane", PrimitiveType::Cube, {0, 0.01f, i * 8.0f}, {0.2f, 0.02f, 3}, Color::White(),
            "Lane");

  GameObject* car = w.CreateGameObject("Car_1");
  car->transform().SetPosition({-2, 0, 4});
  AddMesh(w, "Body", PrimitiveType::Cube, {0, 0.55f, 0}, {1.8f, 0.6f, 4.2f}, {0.8f, 0.12f, 0.1f, 1},
          "Paint", &car->transform());
  AddMesh(w, "Cabin", PrimitiveType::Cube, {0, 1.1f, -0.2f}, {1.6f, 0.55f, 2.2f}, Color::White(),
          "Glass", &car->transform());
  for (float x : {-0.9f, 0.9f})
    for (float z : {-1.4f, 1.4f}) {
      GameObject* wheel = AddMesh(w, "Wheel", PrimitiveType::Cylinder, {x, 0.35f, z},
                                  {0.7f, 0.15f, 0.7f}, Color::White(), "Tyre", &car->transform());
      // A cylinder stands upright, so a quarter turn about z lays its axis along x, as an axle.
      wheel->transform().SetLocalEulerAngles({0, 0, 90});
    }
  GameObject* plate = w.CreateGameObject("Plate", &car->transform());
  // The body is 4.2 long, so its rear face is at z = -2.1; -2.12 keeps the text just outside it,
  // on the camera's side.
  plate->transform().SetLocalPosition({0, 0.55f, -2.12f});
  auto* text = plate->AddComponent<TextMesh>();
  text->text = "KW 204";
  text->characterSize = 0.3f;
  car->AddComponent<Outline>()->outlineWidth = 4.0f;
  refs.car = car;

  GameObject* officer = w.CreateGameObject("Officer");
  officer->transform().SetPosition({2.5f, 0, 2});
  AddMesh(w, "Legs", PrimitiveType::Capsule, {0, 0.9f, 0}, {0.5f, 0.45f, 0.5f}, Color::White(),
          "Uniform", &officer->transform());
  AddMesh(w, "Head", PrimitiveType::Sphere, {0, 1.75f, 0}, {0.35f, 0.35f, 0.35f}, Color::White(),
          "Skin", &officer->transform());
  AddMesh(w, "Siren", PrimitiveType::Cube, {0, 2.3f, 0}, {0.3f, 0.15f, 0.3f}, Color::White(),
          "Siren_Blue", &officer->transform());

  GameObject* beam = w.CreateGameObject("RadarBeam");
  auto* line = beam->AddComponent<LineRenderer>();
  // These points repeat the officer's and car's places by hand, so moving either one means
  // changing them too.
  line->start = {2.5f, 1.5f, 2};
  line->end = {-2, 0.8f, 6};
  line->width = 0.08f;

  GameObject* canvasGo = w.CreateGameObject("Canvas");
  auto* canvas = canvasGo->AddComponent<Canvas>();
  canvas->referenceResolution = {1280, 720};
  // Equal anchors make a single point, so size is the full size and pos the offset from that
  // point. ScanMeter, anchored at {1, 0} with {-120, 120}, lands at (1160, 120) on the 1280 by 720
  // canvas.
  auto element = [&](const char* name, Transform* parent, Vec2 anchor, Vec2 pos, Vec2 size) {
    GameObject* go = w.CreateGameObject(name, parent);
    auto& rt = RectTransform::Ensure(*go);
    rt.anchorMin = rt.anchorMax = anchor;
    rt.anchoredPosition = pos;
    rt.sizeDelta = size;
    return go;
  };
  GameObject* panel = element("TopPanel", &canvasGo->transform(), {0.5f, 1}, {0, -50}, {600, 80});
  auto* panelImage = panel->AddComponent<Image>();
  panelImage->sprite = "RoundedPanel";
  GameObject* label = element("Title", &panel->transform(), {0.5f, 0.5f}, {0, 0}, {580, 70});
  auto* title = label->AddComponent<Text>();
  title->text = "Kerbwatch <b>patrol</b>";
  title->fontSize = 40;
  title->color = Color::White();
  title->alignment = TextAnchor::MiddleCenter;

  GameObject* buttonGo = element("PlayButton", &canvasGo->transform(), {0.5f, 0}, {0, 90}, {260, 90});
  auto* buttonImage = buttonGo->AddComponent<Image>();
  buttonImage->sprite = "Button";
  buttonImage->color = {0.15f, 0.68f, 0.38f, 1};
  refs.button = buttonGo->AddComponent<Button>();
  GameObject* buttonText = element("Label", &buttonGo->transform(), {0.5f, 0.5f}, {0, 0}, {240, 80});
  auto* bt = buttonText->AddComponent<Text>();
  bt->text = "PLAY";
  bt->fontSize = 36;
  bt->fontStyle = FontStyle::Bold;
  bt->color = Color::White();
  bt->alignment = TextAnchor::MiddleCenter;

  GameObject* sliderGo = element("MusicSlider", &canvasGo->transform(), {0, 0}, {200, 60}, {300, 40});
  refs.slider = sliderGo->AddComponent<Slider>();
  refs.slider->SetValue(0.3f);

  GameObject* meterGo = element("ScanMeter", &canvasGo->transform(), {1, 0}, {-120, 120}, {160, 160});
  refs.meter = meterGo->AddComponent<Image>();
  refs.meter->sprite = "RadialRing";
  // The fill amount shows only with the Filled type; 0.65 of a full turn is 234 degrees.
  refs.meter->type = ImageType::Filled;
  refs.meter->fillMethod = FillMethod::Radial360;
  refs.meter->color = {1, 0.8f, 0.1f, 1};
  refs.meter->SetFillAmount(0.65f);
  return refs;
}

}  // namespace kw::test
