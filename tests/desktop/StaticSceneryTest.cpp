// When still scenery is merged and when it goes back to piece-by-piece drawing, how merged
// triangles are placed and cut into cells, and which quality the window picks for a driver.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>

#include "desktop/SceneRenderer.h"
#include "desktop/StaticScenery.h"

using namespace kw::desktop;
using kw::Transform;
using kw::Vec3;

namespace {

// Stands in for two parents: the merger only compares their addresses.
const Transform* const kPatch = reinterpret_cast<const Transform*>(std::uintptr_t{0x1000});
const Transform* const kCar = reinterpret_cast<const Transform*>(std::uintptr_t{0x2000});

// Runs one frame with `members` signatures under kPatch and 3 under kCar; returns whether the
// patch wanted its members for a bake, handing over one triangle per member.
bool Frame(StaticScenery& s, long long frame, const std::vector<std::uint64_t>& members) {
  s.BeginFrame(frame);
  for (std::uint64_t m : members) s.Note(kPatch, m);
  for (std::uint64_t m : {1u, 2u, 3u}) s.Note(kCar, m);
  s.Settle();
  EXPECT_FALSE(s.NeedsBake(kCar)) << "a group under the minimum is never merged";
  if (!s.NeedsBake(kPatch)) return false;
  const std::vector<BakedVertex> tri = {{{0, 0, 0}, {0, 1, 0}, {1, 1, 1}}, {{0, 0, 1}, {0, 1, 0}, {1, 1, 1}}, {{1, 0, 0}, {0, 1, 0}, {1, 1, 1}}};
  for (std::size_t i = 0; i < members.size(); ++i)
    s.Add(kPatch, tri, {0, 1, 2}, glm::translate(glm::mat4(1.0f), Vec3(static_cast<float>(i) * 50.0f, 0, 0)));
  int next = 100;
  s.FinishBakes([&](const Transform*, std::vector<BakedCell>& cells, std::vector<int>& handles) {
    for (std::size_t i = 0; i < cells.size(); ++i) handles.push_back(next++);
  });
  return true;
}

}  // namespace

TEST(StaticScenery, MergesAStillGroupAndUnmergesItWhenAMemberChanges) {
  StaticScenery s;
  std::vector<std::uint64_t> members;
  // One above the minimum, so the group stays mergeable with a member gone.
  for (std::uint64_t i = 0; i <= StaticScenery::kMinMembers; ++i) members.push_back(i * 7 + 1);
  long long frame = 1;
  int bakes = 0;
  // Still for the settling time: baked once, then drawn merged with no further bake.
  for (; frame <= StaticScenery::kSettleFrames + 10; ++frame) bakes += Frame(s, frame, members);
  EXPECT_EQ(bakes, 1);
  EXPECT_TRUE(s.Merged(kPatch));
  EXPECT_FALSE(s.Merged(kCar));
  EXPECT_EQ(s.mergedGroups(), 1);
  EXPECT_TRUE(s.TakeRetired().empty());

  struct Change {
    const char* what;
    std::vector<std::uint64_t> next;
  } changes[] = {
      {"one member moved", [&] { auto m = members; m[3] += 1000; return m; }()},
      {"one member gone", [&] { auto m = members; m.pop_back(); return m; }()},
      {"one member added", [&] { auto m = members; m.push_back(999); return m; }()},
  };
  for (const Change& c : changes) {
    // The change drops the merge at once (its buffers retire) and drawing goes piece by piece...
    EXPECT_FALSE(Frame(s, frame++, c.next)) << c.what;
    EXPECT_FALSE(s.Merged(kPatch)) << c.what;
    EXPECT_FALSE(s.TakeRetired().empty()) << c.what;
    // ...until the group has been still again for the settling time.
    int again = 0;
    for (int i = 0; i < StaticScenery::kSettleFrames + 5; ++i) again += Frame(s, frame++, c.next);
    EXPECT_EQ(again, 1) << c.what;
    EXPECT_TRUE(s.Merged(kPatch)) << c.what;
    members = c.next;
  }
  // Members met in another order are the same group.
  auto shuffled = members;
  std::swap(shuffled.front(), shuffled.back());
  EXPECT_FALSE(Frame(s, frame++, shuffled));
  EXPECT_TRUE(s.Merged(kPatch));
  // A parent not seen for a second is forgotten and its buffers retire.
  for (int i = 0; i < 70; ++i) {
    s.BeginFrame(frame++);
    s.Settle();
  }
  EXPECT_EQ(s.mergedGroups(), 0);
  EXPECT_FALSE(s.TakeRetired().empty());
}

TEST(StaticScenery, CutsMergedTrianglesIntoCellsOfGroundInTheParentsSpace) {
  StaticScenery s;
  bool asked = false;
  for (long long f = 1; !asked && f < 100; ++f) {
    s.BeginFrame(f);
    for (int i = 0; i < StaticScenery::kMinMembers; ++i) s.Note(kPatch, static_cast<std::uint64_t>(i));
    s.Settle();
    asked = s.NeedsBake(kPatch);
  }
  ASSERT_TRUE(asked);
  // One triangle near the start of the patch, one 300 m up the road and mirrored: a mirrored
  // placement must keep its face turned out (up, the way its normal points).
  const std::vector<BakedVertex> tri = {{{0, 0, 0}, {0, 1, 0}, {1, 1, 1}}, {{0, 0, 1}, {0, 1, 0}, {1, 1, 1}}, {{1, 0, 0}, {0, 1, 0}, {1, 1, 1}}};
  s.Add(kPatch, tri, {0, 1, 2}, glm::translate(glm::mat4(1.0f), Vec3(0, 0, 10)));
  s.Add(kPatch, tri, {0, 1, 2}, glm::scale(glm::translate(glm::mat4(1.0f), Vec3(0, 0, 300)), Vec3(-1, 1, 1)));
  std::vector<BakedCell> got;
  s.FinishBakes([&](const Transform* parent, std::vector<BakedCell>& cells, std::vector<int>& handles) {
    EXPECT_EQ(parent, kPatch);
    got = cells;
    for (std::size_t i = 0; i < cells.size(); ++i) handles.push_back(static_cast<int>(i));
  });
  ASSERT_EQ(got.size(), 2u) << "300 m apart: two cells of ground";
  for (const BakedCell& c : got) {
    ASSERT_EQ(c.indices.size(), 3u);
    const Vec3 a = c.vertices[c.indices[0]].position, b = c.vertices[c.indices[1]].position,
               d = c.vertices[c.indices[2]].position;
    // The renderer's faces wind so that cross(b - a, c - a) points out of the shape.
    EXPECT_GT(glm::dot(glm::cross(b - a, d - a), c.vertices[c.indices[0]].normal), 0.0f) << c.centre.z;
    EXPECT_LE(glm::distance(c.centre, a), c.radius + 1e-4f);
  }
  EXPECT_NEAR(got[0].centre.z + got[1].centre.z, 310.0f + 1.0f, 1e-3f);
  EXPECT_TRUE(s.Merged(kPatch));
}

TEST(RenderQuality, SoftwareDriversLeaveShadowsAndMultisamplingOffUnlessAsked) {
  // lamps: -1 by the driver, 0 per pixel, 1 as pools on the ground.
  struct Case {
    const char* driver;
    int shadows, samples, lamps;
    bool wantShadows;
    int wantSamples;
    bool wantPools;
  } cases[] = {
      {"llvmpipe (LLVM 15.0.6, 256 bits)", -1, -1, -1, false, 0, true},
      {"llvmpipe (LLVM 15.0.6, 256 bits)", 1, 4, 0, true, 4, false},
      {"softpipe", -1, -1, -1, false, 0, true},
      {"Google SwiftShader", -1, -1, -1, false, 0, true},
      {"AMD Radeon RX 6600 (radeonsi, navi23)", -1, -1, -1, true, 4, false},
      {"AMD Radeon RX 6600 (radeonsi, navi23)", -1, -1, 1, true, 4, true},
      {"Mesa Intel(R) UHD Graphics 620", 0, 0, -1, false, 0, false},
  };
  for (const Case& c : cases) {
    const RenderQuality q = RenderQuality::ForDriver(c.driver, c.shadows, c.samples, c.lamps);
    EXPECT_EQ(q.shadows, c.wantShadows) << c.driver;
    EXPECT_EQ(q.msaaSamples, c.wantSamples) << c.driver;
    EXPECT_EQ(q.lampPools, c.wantPools) << c.driver << " lamps " << c.lamps;
  }
}
