/*
 * Lays out two story backdrops, a city street and a desert highway, as boxes and models under a
 * Set node. Both put down the same road strip and then walk along z in fixed steps, using the step
 * number n to vary models and spacing. No random numbers are involved, so the same range yields
 * the same scenery on each build. Heights are set around y 0, the surface of the tarmac.
 */
#include "engine_api/Render.h"
#include "scenes/hud/HudWidgets.h"
#include "scenes/story/StoryBuilders.h"

using hud::Rgba;
using story_stage::Ground;
using story_stage::Model;

namespace {

void Road(kw::GameObject* parent, float fromZ, float toZ, kw::Color tarmac) {
  const float mid = (fromZ + toZ) * 0.5f;
  const float length = toZ - fromZ;
  // The slab is 0.1 thick and centred at -0.05, so its top lies at y 0. The line's top is 0.02
  // higher, which keeps the two surfaces from flickering against each other.
  Ground(parent, "Road", {0, -0.05f, mid}, {9.0f, 0.1f, length}, tarmac, "Road");
  Ground(parent, "CentreLine", {0, 0.01f, mid}, {0.15f, 0.02f, length}, kw::Color::White(),
         "DashedLine");
}

}  // namespace

void CityStreet(kw::GameObject* parent, float fromZ, float toZ, bool night) {
  kw::GameObject* set = story_stage::Node(parent, "Set");
  const float mid = (fromZ + toZ) * 0.5f;
  const float length = toZ - fromZ;
  Road(set, fromZ, toZ, night ? Rgba(34, 34, 42) : Rgba(64, 64, 70));
  // Centred at 6.5 and 4 wide, a pavement runs from 4.5 to 8.5 and so begins at the edge of the 9
  // wide road.
  for (float x : {-6.5f, 6.5f})
    Ground(set, x < 0 ? "PavementLeft" : "PavementRight", {x, 0.02f, mid}, {4.0f, 0.14f, length},
           night ? Rgba(70, 70, 80) : Rgba(150, 148, 140));
  for (float x : {-40.0f, 40.0f})
    Ground(set, "Lawn", {x, -0.1f, mid}, {60.0f, 0.1f, length}, night ? Rgba(20, 32, 24) : Rgba(90, 140, 75));
  const char* blocks[] = {"scenery.building", "scenery.shop", "scenery.house", "scenery.building"};
  const kw::Color paints[] = {Rgba(190, 170, 150), Rgba(120, 150, 190), Rgba(210, 200, 170),
                              Rgba(160, 110, 100)};
  int n = 0;
  for (float z = fromZ + 8.0f; z < toZ; z += 18.0f, ++n) {
    for (int side = 0; side < 2; ++side) {
      const float x = side == 0 ? -16.0f : 16.0f;
      // The offset of two keeps facing blocks different: at n = 1 the left side gets blocks[1], a
      // shop, and the right side blocks[3], a building.
      const int k = (n + side * 2) % 4;
      Model(set, "Block", blocks[k], paints[(n + side) % 4], {x, 0, z}, side == 0 ? 90.0f : -90.0f);
    }
    if (n % 2 == 0) {
      for (float x : {-5.2f, 5.2f}) {
        auto* lamp = Model(set, "Lamp", "scenery.lamp", Rgba(60, 60, 66), {x, 0, z}, x < 0 ? 90.0f : -90.0f);
        if (night) {
          auto* light = story_stage::Node(&lamp->gameObject(), "Glow", {0, 5.5f, 0})
                            ->AddComponent<kw::Light>();
          light->type = kw::LightType::Point;
          light->color = Rgba(255, 214, 140);
          light->range = 16.0f;
          light->intensity = 1.4f;
        }
      }
    } else {
      for (float x : {-9.5f, 9.5f}) Model(set, "Tree", "scenery.tree", Rgba(70, 130, 60), {x, 0, z});
    }
  }
}

void DesertHighway(kw::GameObject* parent, float fromZ, float toZ) {
  kw::GameObject* set = story_stage::Node(parent, "Set");
  const float mid = (fromZ + toZ) * 0.5f;
  const float length = toZ - fromZ;
  Road(set, fromZ, toZ, Rgba(78, 72, 70));
  Ground(set, "Sand", {0, -0.12f, mid}, {240.0f, 0.1f, length}, Rgba(220, 184, 128));
  int n = 0;
  for (float z = fromZ + 6.0f; z < toZ; z += 14.0f, ++n) {
    // Cycles through 0, 2, 4, 1, 3 to break up the rows; the right-hand cacti land between x 9 and
    // 17, clear of the road edge at 4.5.
    const float wobble = static_cast<float>((n * 7) % 5);
    Model(set, "Cactus", "scenery.cactus", Rgba(70, 130, 70), {9.0f + wobble * 2.0f, 0, z}, n * 40.0f);
    Model(set, "Cactus", "scenery.cactus", Rgba(80, 140, 70), {-10.0f - wobble * 1.5f, 0, z + 7.0f}, n * 25.0f);
    if (n % 3 == 0) Model(set, "Rock", "scenery.rock", Rgba(170, 120, 90), {-18.0f - wobble, 0, z + 3.0f}, n * 30.0f);
    if (n % 4 == 1) Model(set, "Mesa", "scenery.mesa", Rgba(190, 110, 70), {60.0f + wobble * 8.0f, 0, z + 40.0f});
    if (n % 4 == 3) Model(set, "Mesa", "scenery.mesa", Rgba(180, 100, 66), {-70.0f - wobble * 6.0f, 0, z + 20.0f});
  }
  Model(set, "RoadSign", "scenery.roadsign", Rgba(230, 230, 230), {5.5f, 0, fromZ + 30.0f}, -90.0f);
}
