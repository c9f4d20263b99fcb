// The parts of a stop-and-search level in the real scene: the camera slider's views and the
// licence card, the bomb's wire orders and clock, the shoot-out, the officer's outfits, and the
// content check.
#include <algorithm>
#include <array>

#include "tests/stop_search/StopSearchWorld.h"

#include "engine_api/Camera.h"
#include "engine_api/Render.h"
#include "engine_api/Content.h"
#include "scenes/stop_search/StopSearchContent.h"
#include "stop_search/BombController.h"
#include "stop_search/CustomizationManager_SS.h"
#include "stop_search/LicenseComponents_SS.h"
#include "stop_search/ShootingController_SS.h"
#include "stop_search/SlidingCameraController_SS.h"

// Sweeps the slider through the centre, right and left views in turn. Each view moves the camera
// and decides which part of the licence can be touched: the photo collider is on in the centre,
// the ID collider on the left, and the trunk outline shows on the right only.
TEST(StopSearchParts, CameraSliderViewsAndTheLicenceCard) {
  StopSearchWorld w(3);
  w.ToCar();
  auto* cam = kw::Camera::main();
  auto* sliding = cam->GetComponent<SlidingCameraController_SS>();
  CarComponents_SS* car = w.level()->car.Get();
  auto near = [](const kw::Vec3& a, const kw::Vec3& b) { return kw::Distance(a, b) < 1e-3f; };
  // The centre view is a band, not a point: values a little to either side of 0.5 must still land
  // exactly on the centre anchor.
  for (float v : {0.46f, 0.5f, 0.54f}) {
    w.Slide(v);
    EXPECT_TRUE(near(cam->transform().position(), car->centerTransform->transform().position())) << v;
  }
  EXPECT_TRUE(sliding->onCamMid);
  EXPECT_TRUE(w.refs()->licensePicCol->enabled());
  EXPECT_FALSE(w.refs()->licenseIDCol->enabled());
  w.Tap(w.Card("ID-txt"));  // the ID cannot be touched from the driver view
  EXPECT_EQ(w.Tasks(), 0);
  w.Slide(1.0f);
  EXPECT_TRUE(sliding->onCamRight);
  EXPECT_TRUE(near(cam->transform().position(), car->rightTransform->transform().position()));
  EXPECT_TRUE(w.level()->trunkOutline->enabled());
  EXPECT_FALSE(w.refs()->licensePicCol->enabled());
  // The far left end does not reach the left anchor: the camera rests a ninth of the way from it
  // towards the centre one.
  w.Slide(0.0f);
  const kw::Vec3 left = car->leftTransform->transform().position(), mid = car->centerTransform->transform().position();
  EXPECT_TRUE(near(cam->transform().position(), kw::Lerp(left, mid, 1.0f / 9.0f)));
  EXPECT_TRUE(sliding->onCamLeft);
  EXPECT_FALSE(w.level()->trunkOutline->enabled());
  EXPECT_TRUE(w.refs()->licenseIDCol->enabled());
  const auto& plates = w.level()->carID._NoPlate;
  const std::string plate = car->numPlateTexts[0]->text;
  const std::string id = LicenseComponents_SS::Instance()->idText->text;
  // A plate missing from the list gives at == n, which the assertion below stops before the last
  // entry is compared by mistake.
  const long at = std::find(plates.begin(), plates.end(), plate) - plates.begin();
  const long n = static_cast<long>(plates.size());
  ASSERT_LT(at, n);
  // The mismatched ID is the plate's neighbour in the list: the next entry, or the previous one
  // when the plate is last. With three plates, plate 0 pairs with ID 1 and plate 2 also with ID 1.
  EXPECT_EQ(id, plates[at < n - 1 ? at + 1 : at - 1]);
  w.Tap(w.Card("ID-txt"));
  // The second tap must not count, so the total stays at one task.
  w.Tap(w.Card("ID-txt"));
  EXPECT_EQ(w.Tasks(), 1);
}

namespace {
// A bomb level taken to the point where its trunk is open. The wire order is set before the trunk
// opens. The bomb is reached through a static instance, so each run lives in its own block and is
// gone before the next is built.
struct BombRun {
  explicit BombRun(BombWireOrder order) : w(4) {
    w.LevelPart("BombSet/Bomb")->GetComponent<BombController>()->bombWireOder = order;
    w.ToCar();
    w.OpenTrunk();
  }
  BombController* bomb() { return BombController::Instance(); }
  void Cut(WireColor c) {
    // Indexed by the value of WireColor, so the names must keep the order of that enum.
    static const char* kNames[] = {"Purple", "Yellow", "Green"};
    w.Tap(w.LevelPart(std::string("BombSet/Bomb/Wire") + kNames[static_cast<int>(c)]));
  }
  StopSearchWorld w;
};
}  // namespace

TEST(StopSearchParts, WireOrders) {
  using W = WireColor;
  const std::pair<BombWireOrder, std::array<W, 3>> orders[] = {
      {BombWireOrder::pyg, {W::purple, W::yellow, W::green}},
      {BombWireOrder::gyp, {W::green, W::yellow, W::purple}},
      {BombWireOrder::ypg, {W::yellow, W::purple, W::green}},
      {BombWireOrder::ygp, {W::yellow, W::green, W::purple}},
  };
  for (const auto& [order, wires] : orders) {
    SCOPED_TRACE(static_cast<int>(order));
    {
      BombRun run(order);
      for (W c : wires) run.Cut(c);
      EXPECT_TRUE(run.bomb()->isBombDiffused);
      run.w.Seconds(5.5);
      EXPECT_TRUE(kw::Shown(run.w.refs()->arrestButton));
    }
    {
      BombRun run(order);
      // The second wire of the order cut first is a wrong cut for each order; for pyg that is
      // yellow.
      run.Cut(wires[1]);
      EXPECT_TRUE(run.bomb()->exploded());
      run.w.Seconds(1.2);
      EXPECT_TRUE(kw::Shown(run.w.refs()->levelFailPanel));
      EXPECT_TRUE(run.w.Event("Fail_Level_5"));
    }
  }
}

TEST(StopSearchParts, BombClockCountsDownAndADefusalAtZeroHolds) {
  {
    BombRun run(BombWireOrder::pyg);
    kw::TextMesh* clock = run.bomb()->bombTimeText.Get();
    // The clock started as the trunk opened, two seconds ago.
    EXPECT_EQ(clock->text, "00:00:28");
    // Two seconds had already gone, so this is about 30.5 seconds into a 30-second clock. The
    // explosion is required only after one more second.
    run.w.Seconds(28.5);
    EXPECT_EQ(clock->text, "00:00:00");
    run.w.Seconds(1.0);
    EXPECT_TRUE(run.bomb()->exploded());
    // Longer than the 5.5 seconds after which a defused bomb shows the arrest button in
    // WireOrders, so a late verdict would be caught.
    run.w.Seconds(6.0);
    EXPECT_FALSE(kw::Shown(run.w.refs()->arrestButton)) << "a blown bomb never opens the verdict";
  }
  {
    BombRun run(BombWireOrder::pyg);
    run.Cut(WireColor::purple);
    run.Cut(WireColor::yellow);
    run.w.Seconds(27.95);  // the clock is on its last second
    run.Cut(WireColor::green);
    // Carries the run well past zero, to about 32 seconds, where an undefused bomb would have
    // exploded.
    run.w.Seconds(2.0);
    EXPECT_FALSE(run.bomb()->exploded());
  }
}

TEST(StopSearchParts, OutfitsFromAFreshInstallAndOutsideTheList) {
  {
    StopSearchWorld w(0);
    // The default of -1 tells a key that was never written from a stored 0, so these checks prove
    // that the first start writes the locks and the worn outfit.
    EXPECT_EQ(kw::PlayerPrefs::GetInt("policeLadyLockPref0", -1), 1);
    for (int n = 1; n < 4; ++n) EXPECT_EQ(kw::PlayerPrefs::GetInt(CustomizationManager_SS::LockKey(n), -1), 0);
    EXPECT_EQ(kw::PlayerPrefs::GetInt("currentPoliceVariantPref", -1), 0);
  }
  {
    // Valid outfits are 0 to 3; a stored 9 falls back to outfit 0 and is logged.
    StopSearchWorld w(1, {{"currentPoliceVariantPref", kw::PrefValue(9)}});
    EXPECT_EQ(CustomizationManager_SS::CurrentVariant(), 0);
    EXPECT_TRUE(w.tw.Logged("stored outfit 9 is not one of the 4 outfits"));
  }
}

TEST(StopSearchParts, ContentIsCheckedWithTheLevelAndField) {
  const std::string outfits =
      R"("officerVariants": [{"name": "A"}, {"name": "B"}, {"name": "C"}, {"name": "D"}])";
  const std::string base =
      R"("title": "t", "car": "sedan", "driverName": "n", "driverImage": "p", "driverLook": {})";
  // Each case breaks one rule: a prop count of 2 with one prop listed, a wrong ID with no second
  // plate to borrow, and a shooting level whose task count could be reached.
  const std::pair<const char*, const char*> cases[] = {
      {R"("plates": ["A1"], "numberOfTrunkProps": 2, "trunkProps": [{"model": "prop.bag"}])", "numberOfTrunkProps: expected 1"},
      {R"("plates": ["A1"], "licenseIDAttributes": "wrongID", "numberOfTasks": 2)", "plates: expected at least two"},
      {R"("plates": ["A1", "A2"], "isShootingLevel": true, "numberOfTasks": 2)", "numberOfTasks: expected a count out of reach"},
  };
  for (const auto& [level, error] : cases) {
    const std::string text = "{" + outfits + R"(, "levels": [{)" + base + ", " + level + "}]}";
    try {
      ParseStopSearchContent(text, "levels.json");
      // Reached only when the parser throws nothing; without it, accepted bad content would pass
      // the test.
      ADD_FAILURE() << "accepted: " << level;
    } catch (const kw::ContentError& e) {
      // The message must name the file, the level's index and the field together; text after the
      // expected part is free to change.
      EXPECT_NE(std::string(e.what()).find(std::string("levels.json: levels[0].") + error), std::string::npos) << e.what();
    }
  }
}
