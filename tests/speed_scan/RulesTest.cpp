// The speed-scan rules that need no scene: the objective table, the speed classes, the record's
// mood table and type lines, and the content checks.
#include <gtest/gtest.h>

#include <set>

#include "engine/MemoryStore.h"
#include "engine_api/Random.h"
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine_api/Content.h"
#include "scenes/GameAssets.h"
#include "scenes/speed_scan/SpeedScanContent.h"
#include "speed_scan/LevelObjective.h"
#include "speed_scan/TrafficAI_Cs.h"
#include "speed_scan/UIManager_CS.h"
#include "tests/support/TestWorld.h"

// Checks the rule functions by calling them directly with tables of inputs and expected results,
// then runs the content parsers on shipped and on deliberately broken JSON. Random rules are drawn
// many times into a set, so a test can demand exactly the allowed values. The parser cases
// separate two outcomes: faults that are logged and replaced by a plain level, and faults that
// throw an error naming the file and field.
TEST(SpeedScanRules, ObjectiveTextSignAndBarPerJudgedStop) {
  // Here fill is the bar before the stop, judged is the type of the stopped car, and add is the
  // increase expected from that stop. A sign of -1 marks an objective without a sign board.
  struct Row {
    LevelObjective o;
    const char* text;
    int sign;
    CarType judged;
    float fill, add;
  } rows[] = {
      {LevelObjective::Tutorial, "Tutorial Level", -1, CarType::TrafficCar, 0.5f, 0.5f},
      {LevelObjective::SimpleLevel, "Scan 2 Cars", -1, CarType::RewardedCar, 0.0f, 0.5f},
      {LevelObjective::isSmokeCar, "Stop the cars emitting smoke.", 0, CarType::IsSmokeCar, 0.75f, 1.0f},
      {LevelObjective::isSmokeCar, "Stop the cars emitting smoke.", 0, CarType::TrafficCar, 0.5f, 0.5f},
      {LevelObjective::isSmokeCar, "Stop the cars emitting smoke.", 0, CarType::TrafficCar, 0.75f, 0.25f},
      {LevelObjective::isFireCar, "Stop the cars on fire", 1, CarType::isFireCar, 0.0f, 1.0f},
      {LevelObjective::isFireCar, "Stop the cars on fire", 1, CarType::TrafficCar, 0.25f, 0.25f},
      {LevelObjective::isFireCar, "Stop the cars on fire", 1, CarType::TrafficCar, 0.5f, 0.5f},
      {LevelObjective::isOverSpeeder, "Stop the over speeder with spike", -1, CarType::isOverSpeeder, 0.5f, 1.0f},
      {LevelObjective::isOverSpeeder, "Stop the over speeder with spike", -1, CarType::TrafficCar, 0.25f, 0.25f},
      {LevelObjective::isOverSpeeder, "Stop the over speeder with spike", -1, CarType::TrafficCar, 0.5f, 0.0f},
      {LevelObjective::isBackupArrest, "Pull over the car with police backup behind it", -1, CarType::TrafficCar,
       0.0f, 1.0f},
  };
  for (const Row& r : rows) {
    EXPECT_STREQ(objective::Text(r.o), r.text);
    EXPECT_EQ(objective::Sign(r.o), r.sign) << r.text;
    // The increase depends on the current fill as well as the car: on a smoke level an ordinary
    // car adds 0.5 at 0.5 but only 0.25 at 0.75, so the bar ends at exactly 1 both times.
    EXPECT_FLOAT_EQ(objective::BarIncrease(r.o, r.judged, r.fill), r.add) << r.text << " at " << r.fill;
  }
  // A smoke level is completed by two ordinary cars, a fire level by three.
  float smoke = 0, fire = 0;
  // Each loop feeds the bar back in until it is full, so it ends only if every fill on the way
  // adds something. An over-speeder level can't be counted like this: at 0.5 an ordinary car adds
  // 0 and the bar would stay there.
  int smokeStops = 0, fireStops = 0;
  while (smoke < 1) smoke += objective::BarIncrease(LevelObjective::isSmokeCar, CarType::TrafficCar, smoke), ++smokeStops;
  while (fire < 1) fire += objective::BarIncrease(LevelObjective::isFireCar, CarType::TrafficCar, fire), ++fireStops;
  EXPECT_EQ(smokeStops, 2);
  EXPECT_EQ(fireStops, 3);
  // Value 6 is one past the last objective. The table answers with an empty string and no
  // increase, so callers get usable text instead of a null pointer.
  EXPECT_STREQ(objective::Text(static_cast<LevelObjective>(6)), "");
  EXPECT_FLOAT_EQ(objective::BarIncrease(static_cast<LevelObjective>(6), CarType::TrafficCar, 0), 0.0f);
}

TEST(SpeedScanRules, SpeedClassesByTypeAndTheirSpeeds) {
  kw::test::TestWorld tw;
  // These four types have a fixed class: even with the flag true, the rewarded car stays Good and
  // the smoke car Fine. The flag matters for ordinary cars below, where true forces Bad and false
  // leaves the class to a draw.
  EXPECT_EQ(TrafficAI_Cs::ClassFor(CarType::RewardedCar, true), CarState::Good);
  EXPECT_EQ(TrafficAI_Cs::ClassFor(CarType::IsSmokeCar, true), CarState::Fine);
  EXPECT_EQ(TrafficAI_Cs::ClassFor(CarType::isFireCar, false), CarState::Bad);
  EXPECT_EQ(TrafficAI_Cs::ClassFor(CarType::isOverSpeeder, false), CarState::Bad);
  std::set<CarState> ordinary;
  for (int i = 0; i < 200; ++i) {
    EXPECT_EQ(TrafficAI_Cs::ClassFor(CarType::TrafficCar, true), CarState::Bad);
    ordinary.insert(TrafficAI_Cs::ClassFor(CarType::TrafficCar, false));
  }
  // The set drops repeats, so a size of 3 means each class came up at least once in the 200 draws.
  EXPECT_EQ(ordinary.size(), 3u);
  // The ranges meet without overlapping, so a speed alone tells the class: 26 is Good, 27 to 29 is
  // Fine and 30 is Bad.
  const std::pair<CarState, std::set<int>> speeds[] = {
      {CarState::Good, {25, 26}}, {CarState::Fine, {27, 28, 29}}, {CarState::Bad, {30, 31, 32, 33, 34}}};
  for (const auto& [state, expected] : speeds) {
    std::set<int> seen;
    for (int i = 0; i < 300; ++i) seen.insert(TrafficAI_Cs::DrawSpeed(state));
    // Equality checks both directions: no draw falls outside the range, and every speed in it
    // turns up within 300 draws.
    EXPECT_EQ(seen, expected) << static_cast<int>(state);
  }
}

TEST(SpeedScanRules, VerdictMoodTableAndTypeLines) {
  DriverDialogues d;
  // Each list holds a single line that names the list, so reading its front shows which one was
  // picked.
  d.goodMoodtext = {"good"};
  d.avgPlayerMoodText = {"avgPlayer"};
  d.badPlayerMoodText = {"badPlayer"};
  d.avgDriverMoodText = {"avgDriver"};
  d.badDriverMoodText = {"badDriver"};
  struct Row {
    CarState state;
    int verdict;
    const char* list;
    int line;
  } rows[] = {{CarState::Good, 0, "good", 0},      {CarState::Good, 1, "avgPlayer", 1},
              {CarState::Good, 2, "badPlayer", 2}, {CarState::Fine, 0, "avgDriver", 1},
              {CarState::Fine, 1, "good", 0},      {CarState::Fine, 2, "avgDriver", 1},
              {CarState::Bad, 0, "badDriver", 2},  {CarState::Bad, 1, "badDriver", 1},
              {CarState::Bad, 2, "good", 0}};
  for (const Row& r : rows) {
    const auto mood = UIManager_CS::MoodFor(d, r.state, r.verdict);
    // This has to be an ASSERT, since the next check dereferences the pointer.
    ASSERT_NE(mood.lines, nullptr);
    EXPECT_EQ(mood.lines->front(), r.list);
    EXPECT_EQ(mood.moodLine, r.line);
  }
  // A verdict past 2 has no list, so callers must test the pointer before reading lines.
  EXPECT_EQ(UIManager_CS::MoodFor(d, CarState::Good, 3).lines, nullptr);
  EXPECT_STREQ(UIManager_CS::TypeLine(static_cast<int>(CarType::IsSmokeCar)), "Car is polluting the enviroment");
  EXPECT_STREQ(UIManager_CS::TypeLine(static_cast<int>(CarType::isFireCar)), "Car On Fire");
  EXPECT_EQ(UIManager_CS::TypeLine(static_cast<int>(CarType::TrafficCar)), nullptr);
}

TEST(SpeedScanContent, ShippedContentReadsAndBadContentIsNamed) {
  kw::test::TestWorld tw;
  const auto levels = LoadSpeedScanLevels();
  ASSERT_EQ(levels.size(), 6u);
  // The shipped levels stand in the order of the enum, one per objective, so reordering either one
  // breaks this check.
  for (int i = 0; i < 6; ++i) EXPECT_EQ(static_cast<int>(levels[i].objective), i);
  EXPECT_TRUE(levels[0].tutorial);
  const auto drivers = LoadSpeedScanDrivers();
  EXPECT_GE(drivers.citizens->_character.size(), 11u);

  // An objective outside the table and an empty car list are logged with level and field and
  // fall back to a plain level.
  const auto fallback = ParseSpeedScanLevels(R"({"levels": [{"objective": 9, "cars": []}]})", "levels.json");
  // Objective 9 becomes SimpleLevel and the empty car list becomes a list of one, so a level
  // always has a car to send out.
  EXPECT_EQ(fallback[0].objective, LevelObjective::SimpleLevel);
  EXPECT_EQ(fallback[0].cars.size(), 1u);
  EXPECT_TRUE(tw.Logged("levels.json: levels[0].objective"));
  EXPECT_TRUE(tw.Logged("levels.json: levels[0].cars"));
  try {
    // The objective is given by name here and is accepted. What fails is the absent special entry,
    // which has no fallback and therefore throws.
    ParseSpeedScanLevels(R"({"levels": [{"objective": "isOverSpeeder"}]})", "levels.json");
    ADD_FAILURE() << "an over-speeder level without its speeder was accepted";
  } catch (const kw::ContentError& e) {
    EXPECT_NE(std::string(e.what()).find("levels.json: levels[0].special: expected"), std::string::npos) << e.what();
  }
  // Ten prompt lines are one short of the record's draws.
  nlohmann::json j = nlohmann::json::parse(R"({})");
  std::ifstream in(GameAssets::Path("speed_scan/drivers.json"));
  in >> j;
  // Starting from the shipped file leaves the prompt count as the only fault. This relies on the
  // file holding exactly 11 prompts: with 12, removing one would still leave enough and the parser
  // would not throw.
  j["finePrompts"].erase(j["finePrompts"].begin());
  try {
    ParseSpeedScanDrivers(j.dump(), "drivers.json");
    ADD_FAILURE() << "ten prompt lines were accepted";
  } catch (const kw::ContentError& e) {
    EXPECT_NE(std::string(e.what()).find("drivers.json: finePrompts: expected at least 11"), std::string::npos) << e.what();
  }
}
