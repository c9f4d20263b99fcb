// The model library against the names scenes use: every model a scene puts up has a look, every
// look builds a closed-looking mesh with outward faces, and a damaged table says which entry
// is wrong.
#include <gtest/gtest.h>

#include <set>

#include "desktop/models/ModelLibrary.h"
#include "engine_api/World.h"
#include "tests/desktop/EveryGameScene.h"

namespace {

using namespace kw;
using kw::desktop::ModelLibrary;

// Walks the triangles of each part of each model in the table, so a new entry is covered without
// adding it here.
TEST(ModelLibrary, EveryShippedModelBuildsFacesThatPointOutwards) {
  ModelLibrary& lib = ModelLibrary::Shipped();
  ASSERT_EQ(lib.error(), "");
  ASSERT_FALSE(lib.Names().empty());
  for (const std::string& name : lib.Names()) {
    ModelRenderer r;
    r.model = name;
    std::vector<desktop::ModelPart> parts;
    ASSERT_TRUE(lib.Parts(r, 0, parts)) << name;
    ASSERT_FALSE(parts.empty()) << name;
    // The box starts inside out, so the first corner replaces both ends.
    Vec3 lo(1e9f), hi(-1e9f);
    std::size_t triangles = 0;
    for (const auto& part : parts) {
      const auto& mesh = lib.mesh(part.mesh);
      triangles += mesh.indices.size() / 3;
      // Three indices make a triangle. Testing i + 2 keeps the reads inside the list even if its
      // length is not a multiple of three.
      for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        const auto& a = mesh.vertices[mesh.indices[i]];
        const auto& b = mesh.vertices[mesh.indices[i + 1]];
        const auto& c = mesh.vertices[mesh.indices[i + 2]];
        // The stored normal is the winding's own: culling and lighting agree on every face.
        const Vec3 face = glm::cross(b.position - a.position, c.position - a.position);
        // The cross product points to the side from which the corners run counter-clockwise, and a
        // positive dot product means the stored normal lies on that side. A triangle without area
        // fails too, as its cross product is zero.
        ASSERT_GT(glm::dot(face, a.normal), 0.0f) << name << " triangle " << i / 3;
        // One corner per triangle, in the mesh's own space, is enough for the check below that the
        // model is not flat. This is not the model's true size, since part.local is left out.
        lo = glm::min(lo, a.position);
        hi = glm::max(hi, a.position);
      }
    }
    // A closed box already has 12 triangles, so this refuses anything simpler than that.
    EXPECT_GT(triangles, 10u) << name;
    EXPECT_GT(hi.x - lo.x, 0.0f) << name;
  }
}

TEST(ModelLibrary, CarsStandOnTheGroundAtTheirTableSize) {
  ModelLibrary& lib = ModelLibrary::Shipped();
  for (const char* name : {"car.sedan", "car.van", "car.police.suv"}) {
    const auto* e = lib.Find(name);
    ASSERT_NE(e, nullptr) << name;
    ModelRenderer r;
    r.model = name;
    std::vector<desktop::ModelPart> parts;
    ASSERT_TRUE(lib.Parts(r, 0.7f, parts));
    float low = 1e9f, top = -1e9f, front = -1e9f;
    for (const auto& part : parts)
      for (const auto& v : lib.mesh(part.mesh).vertices) {
        // Each part has its own space, and part.local places it in the model's. The 1 as fourth
        // component lets the translation take effect.
        const Vec3 p = Vec3(part.local * glm::vec4(v.position, 1));
        low = std::min(low, p.y);
        top = std::max(top, p.y);
        front = std::max(front, p.z);
      }
    EXPECT_NEAR(low, 0.0f, 0.02f) << name << ": the tyres touch the road";
    // A police car may differ from its table height by 0.35, other cars by 0.1.
    EXPECT_NEAR(top, e->car.height, e->car.police ? 0.35f : 0.1f) << name;
    // The car is centred on its origin with the front towards +z, so one of length 4 must reach z
    // = 2, give or take 0.3.
    EXPECT_NEAR(front, e->car.length * 0.5f, 0.3f) << name;
  }
}

// Every model a game scene puts up, once it has played a while, has a look in the table (a typo
// in a builder fails here instead of drawing nothing).
TEST(ModelLibrary, EveryModelTheScenesUseHasALook) {
  // A set, so a model that appears many times in one scene is looked up once for it.
  std::set<std::string> used;
  test::PlayEveryGameScene(8, 25, [&used](const SceneDef& def, test::TestWorld& tw) {
    for (ModelRenderer* r : tw->FindObjectsOfType<ModelRenderer>()) used.insert(def.name + ": " + r->model);
  });
  for (const std::string& entry : used) {
    // Scene and model were joined with ": ", so skipping two characters past the first one leaves
    // the bare model name.
    const std::string model = entry.substr(entry.find(": ") + 2);
    EXPECT_NE(ModelLibrary::Shipped().Find(model), nullptr) << entry;
  }
}

// Each text must be refused with the full path to the bad field and leave no entries behind.
TEST(ModelLibrary, ADamagedTableNamesTheEntry) {
  struct Case {
    const char* json;
    const char* message;  // the error's start
  };
  // The family is settled first, as it decides which other fields are allowed: an entry with only
  // a kind is told about its family, and a cone is refused the length that a car needs. A missing
  // number gives the same message as one out of range, as the wheel and height rows show.
  const Case cases[] = {
      {"[]", "looks.json: (top level): expected an object"},
      {R"({"models": {"car.x": {"kind": "sedan"}}})",
       "looks.json: models.car.x.family: expected \"car\", \"part\", \"person\", \"prop\" or \"scenery\""},
      {R"({"models": {"car.x": {"family": "car", "kind": "tank", "length": 4, "width": 2, "height": 1, "wheel": 0.3}}})",
       "looks.json: models.car.x.kind: expected \"sedan\", \"hatchback\", \"suv\", \"pickup\", \"van\", \"sports\" or \"muscle\", not \"tank\""},
      {R"({"models": {"car.x": {"family": "car", "kind": "van", "length": 4, "width": 2, "height": 1}}})",
       "looks.json: models.car.x.wheel: expected a number above 0 and at most 20"},
      {R"({"models": {"car.x": {"family": "car", "kind": "van", "length": 4, "width": 2, "height": 0, "wheel": 0.3}}})",
       "looks.json: models.car.x.height: expected a number above 0 and at most 20"},
      {R"({"models": {"car.x": {"family": "car", "kind": "van", "length": 4, "width": 2, "height": 1, "wheel": 0.3, "police": 1}}})",
       "looks.json: models.car.x.police: expected true or false"},
      {R"({"models": {"prop.y": {"family": "prop", "kind": "piano"}}})", "looks.json: models.prop.y.kind: expected \"bag\""},
      {R"({"models": {"prop.y": {"family": "prop", "kind": "cone", "length": 2}}})",
       "looks.json: models.prop.y.length: expected one of the fields family, kind"},
      {R"({"models": {"z": {"family": "cloud"}}})", "looks.json: models.z.family: expected \"car\""},
  };
  // A new library for each row, so the error and the empty list belong to this text alone.
  for (const Case& c : cases) {
    ModelLibrary lib;
    EXPECT_FALSE(lib.LoadText(c.json, "looks.json")) << c.json;
    // Compares the start only, so a message may go on, for example with the rest of the allowed
    // kinds.
    EXPECT_EQ(lib.error().rfind(c.message, 0), 0u) << lib.error();
    EXPECT_TRUE(lib.Names().empty()) << c.json;
  }
}

}  // namespace
