// What the window leaves undrawn or draws plainer because nobody could see the difference: the
// pictures later cameras wipe, cars and scenery far from the camera.
#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>

#include "desktop/LevelOfDetail.h"
#include "desktop/ShownCameras.h"
#include "desktop/StaticScenery.h"
#include "desktop/models/ModelLibrary.h"

using namespace kw::desktop;
using kw::Vec3;
using kw::Vec4;

TEST(ShownCameras, APictureWipedByALaterCameraIsNotDrawn) {
  const Vec4 whole{0, 0, 1, 1}, left{0, 0, 0.5f, 1}, inset{0.7f, 0.05f, 0.25f, 0.25f};
  struct Case {
    const char* what;
    std::vector<CameraView> cameras;
    std::vector<bool> shown;
  } cases[] = {
      {"one camera", {{whole, true}}, {true}},
      {"the pull-over stage's camera under the road camera", {{whole, true}, {whole, true}}, {false, true}},
      {"a later camera that keeps the picture (depth only)", {{whole, true}, {whole, false}}, {true, true}},
      {"a later camera over half the screen", {{whole, true}, {left, true}}, {true, true}},
      {"a mirror inset under a full camera", {{inset, true}, {whole, true}}, {false, true}},
      {"a full camera under a mirror inset", {{whole, true}, {inset, true}}, {true, true}},
      {"wiped by the last of three", {{whole, true}, {inset, false}, {whole, true}}, {false, false, true}},
  };
  for (const Case& c : cases) EXPECT_EQ(ShownCameras(c.cameras, 1280, 720), c.shown) << c.what;
}

TEST(LevelOfDetail, EachKindSwitchesAtItsDistanceAsTheCameraSeesIt) {
  LevelOfDetail lod;
  const LevelOfDetail::Eye road = LevelOfDetail::EyeOf({0, 5, 0}, 60.0f, 720.0f);
  struct Case {
    const char* what;
    std::vector<LevelOfDetail::Eye> eyes;
    ModelFamily family;
    float z, radius;
    Detail want;
  } cases[] = {
      {"a car near the patrol car", {road}, ModelFamily::Car, 30, 2.5f, Detail::Near},
      {"a car up the road", {road}, ModelFamily::Car, 60, 2.5f, Detail::Far},
      {"the same car in a 20-degree zoom", {LevelOfDetail::EyeOf({0, 5, 0}, 20.0f, 720.0f)}, ModelFamily::Car, 60, 2.5f,
       Detail::Near},
      {"the same car in a window twice as tall", {LevelOfDetail::EyeOf({0, 5, 0}, 60.0f, 1440.0f)}, ModelFamily::Car,
       60, 2.5f, Detail::Near},
      {"a car far from one camera but near another", {road, LevelOfDetail::EyeOf({0, 2, 55}, 50, 720)},
       ModelFamily::Car, 60, 2.5f, Detail::Near},
      {"a person at the roadside", {road}, ModelFamily::Person, 20, 1, Detail::Near},
      {"a person down the street", {road}, ModelFamily::Person, 40, 1, Detail::Far},
      {"a prop is always whole", {road}, ModelFamily::Prop, 800, 1, Detail::Near},
      {"a building inside the fog", {road}, ModelFamily::Scenery, 400, 30, Detail::Near},
      {"a building reaching into the fog's end", {road}, ModelFamily::Scenery, 440, 30, Detail::Near},
      {"a building past the fog's end", {road}, ModelFamily::Scenery, 480, 30, Detail::Silhouette},
      {"no camera shows: everything whole", {}, ModelFamily::Car, 500, 2.5f, Detail::Near},
  };
  for (const Case& c : cases) {
    lod.Aim(c.eyes, 420.0f);
    EXPECT_EQ(lod.For(c.family, {0, 0, c.z}, c.radius), c.want) << c.what;
  }
  lod.Aim({road}, 0.0f);
  EXPECT_EQ(lod.For(ModelFamily::Scenery, {0, 0, 2000}, 30), Detail::Near) << "without fog nothing is hidden";
}

// The sky meets the fog at the horizon: its colour is the fog's up to a small height over the
// horizon. Past the fog's end a building is painted in that colour, so where it stays under that
// height for every camera it cannot show and is left out; one that rises above it keeps its
// outline; inside the fog it is whole. Models go by their bounding sphere, merged cells by their box.
TEST(LevelOfDetail, PastTheFogOnlyWhatRisesAboveTheFogColouredSkyDraws) {
  const LevelOfDetail::Eye road = LevelOfDetail::EyeOf({0, 5, 0}, 60, 720);
  const LevelOfDetail::Eye farBehind = LevelOfDetail::EyeOf({0, 5, -800}, 60, 720);
  const float fogSky = 0.08f;  // about 4.6 degrees
  const Vec3 shops(20, 6, 8), tower(8, 40, 8);  // half sizes
  struct Case {
    const char* what;
    std::vector<LevelOfDetail::Eye> eyes;
    float fogSky;
    Vec3 centre, half;
    Detail want;
  } cases[] = {
      {"a row of shops past the fog's end, under the fog-coloured sky", {road}, fogSky, {0, 6, 420}, shops, Detail::Hidden},
      {"a tower past the fog's end rising above it", {road}, fogSky, {0, 40, 420}, tower, Detail::Silhouette},
      {"the tower so far that it stays under it", {road}, fogSky, {0, 40, 1200}, tower, Detail::Hidden},
      {"the tower under it for one camera, above it for another", {farBehind, road}, fogSky, {0, 40, 420}, tower,
       Detail::Silhouette},
      {"the shops behind a camera, under it", {road}, fogSky, {10, 6, -420}, shops, Detail::Hidden},
      {"the shops inside the fog", {road}, fogSky, {0, 6, 250}, shops, Detail::Near},
      {"the shops reaching into the fog's end", {road}, fogSky, {0, 6, 310}, shops, Detail::Near},
      {"the shops where a camera draws over an earlier picture, not the sky", {road}, -1, {0, 6, 420}, shops,
       Detail::Silhouette},
  };
  LevelOfDetail lod;
  for (const Case& c : cases) {
    lod.Aim(c.eyes, 300.0f, c.fogSky);
    EXPECT_EQ(lod.For(ModelFamily::Scenery, c.centre, glm::length(c.half)), c.want) << c.what;
    // The same as a merged cell of 9 indices, the first 3 its outline.
    StaticScenery::Cell cell{Vec3(0), glm::length(c.half), 3, {}, -c.half, c.half};
    cell.facingEnd.fill(9);
    const std::size_t want = c.want == Detail::Hidden ? 0 : c.want == Detail::Silhouette ? 3 : 9;
    EXPECT_EQ(lod.MergedIndices(cell, glm::translate(glm::mat4(1.0f), c.centre), 9), want) << c.what << " (cell)";
  }
}

namespace {
std::set<int> SlotsOf(const kw::desktop::ModelMesh& m) {
  std::set<int> slots;
  for (const auto& v : m.vertices) slots.insert(static_cast<int>(v.slot + 0.5f));
  return slots;
}
}  // namespace

// The far car is the same car: its paint, trim colours, lamps, livery and the siren's two halves
// all still take their colours and switches from the renderer, at the same size, with far fewer
// triangles and nothing see-through.
TEST(LevelOfDetail, AFarCarKeepsItsOutlinePaintSlotsAndLamps) {
  ModelLibrary& lib = ModelLibrary::Shipped();
  int cars = 0;
  for (const std::string& name : lib.Names()) {
    if (lib.Find(name)->family != ModelFamily::Car) continue;
    ++cars;
    for (int variant : {-1, 0, 1}) {
      kw::ModelRenderer r;
      r.model = name;
      r.variant = variant;
      std::vector<ModelPart> nearParts, farParts;
      ASSERT_TRUE(lib.Parts(r, 0, nearParts, Detail::Near));
      ASSERT_TRUE(lib.Parts(r, 0, farParts, Detail::Far));
      ASSERT_EQ(farParts.size(), 1u) << name;
      EXPECT_FALSE(farParts[0].seeThrough) << name;
      std::set<int> nearSlots;
      Vec3 nearLo(1e9f), nearHi(-1e9f);
      std::size_t nearTriangles = 0;
      for (const ModelPart& p : nearParts) {
        const auto& m = lib.mesh(p.mesh);
        nearTriangles += m.indices.size() / 3;
        for (int s : SlotsOf(m)) nearSlots.insert(s);
        for (const auto& v : m.vertices) {
          const Vec3 q = Vec3(p.local * glm::vec4(v.position, 1));
          nearLo = glm::min(nearLo, q);
          nearHi = glm::max(nearHi, q);
        }
      }
      const auto& far = lib.mesh(farParts[0].mesh);
      EXPECT_EQ(SlotsOf(far), nearSlots) << name << " variant " << variant;
      Vec3 lo(1e9f), hi(-1e9f);
      for (const auto& v : far.vertices) {
        lo = glm::min(lo, v.position);
        hi = glm::max(hi, v.position);
      }
      for (int k = 0; k < 3; ++k) {
        EXPECT_NEAR(lo[k], nearLo[k], 0.05f) << name << " axis " << k;
        EXPECT_NEAR(hi[k], nearHi[k], 0.05f) << name << " axis " << k;
      }
      EXPECT_LT(far.indices.size() / 3, nearTriangles / 4) << name;
    }
  }
  EXPECT_GE(cars, 6);
}

// A merged street cell keeps its windows (lit ones glowing at night) as long as any of it is
// inside the fog's reach; only where the fog paints the whole cell in its colour does it draw
// just its outline, which StaticScenery puts first in the cell. Windows every camera sees from
// behind are left off the end of the draw.
TEST(LevelOfDetail, AFarCellKeepsItsLitWindowsUntilTheFogHidesItWhole) {
  StaticScenery s;
  const kw::Transform* street = reinterpret_cast<const kw::Transform*>(std::uintptr_t{0x1000});
  bool asked = false;
  for (long long f = 1; !asked && f < 100; ++f) {
    s.BeginFrame(f);
    for (int i = 0; i < StaticScenery::kMinMembers; ++i) s.Note(street, static_cast<std::uint64_t>(i));
    s.Settle();
    asked = s.NeedsBake(street);
  }
  ASSERT_TRUE(asked);
  // A triangle on the plane z = 0 facing +z or -z.
  auto tri = [](Paint slot, float emission, float facing) {
    const float sl = static_cast<float>(slot);
    const Vec3 n(0, 0, facing), b = facing > 0 ? Vec3(1, 0, 0) : Vec3(0, 1, 0), c = facing > 0 ? Vec3(0, 1, 0) : Vec3(1, 0, 0);
    return std::vector<BakedVertex>{{{0, 0, 0}, n, {1, 1, 1}, sl, emission}, {b, n, {1, 1, 1}, sl, emission},
                                    {c, n, {1, 1, 1}, sl, emission}};
  };
  const glm::mat4 at(1.0f);
  s.Add(street, tri(Paint::Glass, 0.0f, 1), {0, 1, 2}, at);       // a dark window facing up the street
  s.Add(street, tri(Paint::NightGlow, 1.0f, -1), {0, 1, 2}, at);  // a lit one facing down it
  s.Add(street, tri(Paint::Primary, 0.0f, -1), {0, 1, 2}, at);    // the wall they lie on
  std::vector<BakedCell> got;
  s.FinishBakes([&](const kw::Transform*, std::vector<BakedCell>& cells, std::vector<int>& handles) {
    got = cells;
    handles.assign(cells.size(), 1);
  });
  ASSERT_EQ(got.size(), 1u);
  const BakedCell& baked = got[0];
  ASSERT_EQ(baked.outlineIndices, 3u);
  ASSERT_EQ(baked.indices.size(), 9u);
  auto slotAt = [&](std::size_t i) { return static_cast<Paint>(static_cast<int>(baked.vertices[baked.indices[i]].slot)); };
  EXPECT_EQ(slotAt(0), Paint::Primary);
  EXPECT_EQ(slotAt(3), Paint::NightGlow) << "the window facing down the street before the one facing up it";
  const StaticScenery::Cell cell{baked.centre, baked.radius, baked.outlineIndices, baked.facingEnd, baked.lo, baked.hi};

  const LevelOfDetail::Eye road = LevelOfDetail::EyeOf({0, 5, 0}, 60, 720);
  const LevelOfDetail::Eye behind = LevelOfDetail::EyeOf({0, 5, 600}, 60, 720);
  LevelOfDetail lod;
  struct Case {
    const char* what;
    std::vector<LevelOfDetail::Eye> eyes;
    float fogEnd, z;
    std::size_t want;
  } cases[] = {
      {"night: a cell up the street keeps its lit window", {road}, 300, 250, 6},
      {"night: a cell just inside the fog's end", {road}, 300, 299, 6},
      {"night: a cell past the fog's end", {road}, 300, 350, 3},
      {"day: the same cell, the fog reaching further", {road}, 420, 350, 6},
      {"no fog", {road}, 0, 5000, 6},
      {"a second camera sees the window facing up the street", {road, behind}, 420, 350, 9},
  };
  for (const Case& c : cases) {
    lod.Aim(c.eyes, c.fogEnd);
    const glm::mat4 place = glm::translate(glm::mat4(1.0f), Vec3(0, 0, c.z));
    EXPECT_EQ(lod.MergedIndices(cell, place, baked.indices.size()), c.want) << c.what;
  }
}
