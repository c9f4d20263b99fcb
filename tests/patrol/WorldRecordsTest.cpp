// Identities, environments and the checked content files of the patrol world.
#include <stdexcept>

#include "engine_api/Render.h"
#include "patrol/CarIdentity.h"
#include "patrol/ChangeSkybox.h"
#include "patrol/EnvironmentManager.h"
#include "patrol/FogStateController.h"
#include "patrol/PlayerComponents.h"
#include "patrol/LightComponents.h"
#include "patrol_hud/MainGameTutorialController.h"
#include "presentation/QualityCheck.h"
#include "presentation/SoundManager.h"
#include "scenes/GameAssets.h"
#include "scenes/patrol/WorldIdentityRecords.h"
#include "scenes/patrol/WorldLevels.h"
#include "tests/patrol/PatrolFixture.h"

using Records = PatrolFixture;

// Checks parts of the patrol world apart from the full scene. The component tests build bare
// objects in the fixture's world, fill in the fields by hand and then trigger one behaviour:
// activation, siren, patch shift, fog or sky. The content tests load the shipped JSON files and
// also parse inline text, to check both the accepted limits and the error messages. The lesson
// flag, fog switch and render settings are static and outlive a single object, so the order in
// which values are set matters.
TEST_F(Records, ACarDrawsPlateAndStandingOnEveryActivationAndLosesItsDriver) {
  auto ids = std::make_shared<CarID>();
  ids->_NoPlate = {"A 1", "B 2", "C 3"};
  kw::GameObject* car = tw->CreateGameObject("Car");
  kw::GameObject* seat = tw->CreateGameObject("Seat", &car->transform());
  auto* identity = car->AddComponent<CarIdentity>();
  identity->_carID = ids;
  identity->_CharacterPos = seat;
  const kw::Prefab driver("Driver", [](kw::GameObject&) {});
  int states[3] = {0, 0, 0};
  // Three states over 60 activations average 20 each if drawn evenly. The floor of six leaves room
  // for chance, yet fails if a state is missing or if the draw happens only once.
  for (int i = 0; i < 60; ++i) {
    // Switching off first makes the next line a real activation, which is what triggers the draw.
    car->SetActive(false);
    car->SetActive(true);
    ++states[static_cast<int>(identity->_CarState)];
    EXPECT_NE(std::find(ids->_NoPlate.begin(), ids->_NoPlate.end(), identity->_NoPlate), ids->_NoPlate.end());
  }
  for (int n : states) EXPECT_GT(n, 5);
  identity->OnScanComplete(driver);
  // A separate reference lets the test follow the driver object itself; it reads as null once that
  // object is destroyed.
  kw::Ref<kw::GameObject> seated = identity->_CharacterRef;
  ASSERT_TRUE(seated);
  EXPECT_EQ(seated->transform().parent(), &seat->transform());
  car->SetActive(false);
  // The frame lets the destruction take effect before the reference is tested.
  tw.Frames(1);
  EXPECT_FALSE(seated);

  MainGameTutorialController::isMainGameTutorialLevel() = true;
  // With even draws among three states, ten Bad results in a row would come up by chance about
  // once in 59,049 tries, so this shows that the lesson forces the state.
  for (int i = 0; i < 10; ++i) {
    car->SetActive(true);
    EXPECT_EQ(identity->_CarState, CarIdentity::CarState::Bad);
    car->SetActive(false);
  }
  // The flag is static, so leaving it set would make cars in later tests Bad as well.
  MainGameTutorialController::isMainGameTutorialLevel() = false;
}

TEST_F(Records, SirensFlashOnlyTheShownLightAndTheSoundStartsEvenWithoutOne) {
  kw::GameObject* sounds = tw->CreateGameObject("Sound");
  auto* sound = sounds->AddComponent<SoundManager>();
  sound->musicSource = sounds->AddComponent<kw::AudioSource>();
  sound->policeSiren = kw::AudioClips::Find("policeSiren");
  kw::GameObject* car = tw->CreateGameObject("Car");
  auto* parts = car->AddComponent<PlayerComponents>();
  kw::GameObject* lights[2];
  for (int i = 0; i < 2; ++i) {
    kw::GameObject* siren = tw->CreateGameObject("Siren", &car->transform());
    lights[i] = tw->CreateGameObject("Flash", &siren->transform());
    lights[i]->SetActive(false);
    siren->AddComponent<LightComponents>()->myLight = lights[i];
    // Only the second siren is shown, so the first one's light must stay dark.
    siren->SetActive(i == 1);
    parts->mySirens.emplace_back(siren);
  }
  parts->PoliceSiren(true);
  EXPECT_FALSE(lights[0]->activeSelf());
  EXPECT_TRUE(lights[1]->activeSelf());
  EXPECT_EQ(sound->musicSource->clip, sound->policeSiren);
  parts->PoliceSiren(false);
  EXPECT_FALSE(lights[1]->activeSelf());
  parts->mySirens[1]->SetActive(false);
  // The clip is cleared so that finding it again proves this call started the sound, although no
  // siren is shown any more.
  sound->musicSource->clip = nullptr;
  parts->PoliceSiren(true);
  EXPECT_EQ(sound->musicSource->clip, sound->policeSiren);
}

TEST_F(Records, RoadPatchesLeapfrogOncePerThreeSeconds) {
  struct Row {
    int env;
    float length;
  } rows[] = {{0, 378.6482f}, {1, 378.6482f}, {2, 359.68f}};
  for (const Row& r : rows) {
    kw::GameObject* root = tw->CreateGameObject("Env");
    auto* env = root->AddComponent<EnvironmentManager>();
    std::vector<kw::Ref<kw::GameObject>> patches = {tw->CreateGameObject("A"), tw->CreateGameObject("B")};
    // All three environments share the same patches and root, so only the number passed to
    // changeEnv selects the patch length.
    env->CityDayPatches = env->CityNightPatches = env->DesertDayPatches = patches;
    env->cityDayEnv = env->cityNightEnv = env->desertDayEnv = root;
    env->changeEnv(r.env);
    const float Z = 500.0f;
    env->_ZPos = Z;
    env->ShiftPatch();
    EXPECT_FLOAT_EQ(patches[1]->transform().position().z, Z);
    env->ShiftPatch();  // within the lock: ignored
    EXPECT_FLOAT_EQ(patches[0]->transform().position().z, 0.0f);
    tw.RunSeconds(3.05);
    env->ShiftPatch();
    // The ignored call must not have used up a place. In the city A lands at 500 + 378.6482 =
    // 878.6482, and B then goes to 1257.2964; in the desert the two places are 859.68 and 1219.36.
    EXPECT_NEAR(patches[0]->transform().position().z, Z + r.length, 1e-3f);
    tw.RunSeconds(3.05);
    env->ShiftPatch();
    EXPECT_NEAR(patches[1]->transform().position().z, Z + 2 * r.length, 1e-2f);
    root->SetActive(false);
  }
  // Three accepted shifts in each of three environments make nine; the calls inside the lock log
  // nothing.
  EXPECT_EQ(tw.CountLogged("PatchShifted"), 9u);
}

TEST_F(Records, FogNeedsBothTheLevelAndTheDevice) {
  struct Row {
    bool device, level, fog;
  } rows[] = {{true, true, true}, {false, true, false}, {true, false, false}};
  // The row with fog comes first, so the later rows show that fog gets switched off and not merely
  // left off.
  for (const Row& r : rows) {
    QualityCheck::useFog() = r.device;
    tw->CreateGameObject("Fog")->AddComponent<FogStateController>()->isUseFog = r.level;
    tw.Frames(1);
    EXPECT_EQ(kw::RenderSettings::Get().fog, r.fog);
  }
}

TEST(WorldContent, TheShippedRecordsAndLevelsLoad) {
  const WorldIdentityRecords records = LoadWorldIdentityRecords(GameAssets::Path("patrol/identities.json"));
  // The sizes are lower bounds, so content can be added without touching this test, whereas the
  // car offers of the first two levels are fixed.
  EXPECT_GE(records.citizens->_character.size(), 11u);
  EXPECT_GE(records.carID->_BadPrompts.size(), 9u);
  const auto levels = LoadWorldLevels(GameAssets::Path("patrol/levels.json"));
  ASSERT_GE(levels.size(), 5u);
  EXPECT_EQ(levels[0].offerCar, 1);
  EXPECT_EQ(levels[1].offerCar, 2);
  bool chase = false;
  bool envs[3] = {false, false, false};
  for (const auto& l : levels) {
    chase = chase || l.chase;
    envs[static_cast<int>(l.environment)] = true;
  }
  EXPECT_TRUE(chase);
  // Each of the three environments has to be used by at least one shipped level.
  EXPECT_TRUE(envs[0] && envs[1] && envs[2]);
}

TEST(WorldContent, BadContentNamesTheFileAndTheField) {
  const std::string good = R"({"plates":["A"],"goodPrompts":[%G],"finePrompts":[%G],"badPrompts":[%G],
    "citizens":[%C],"policeOfficer":{"image":"P","modelColor":[0,0,1]},
    "dialogues":{"goodDialogue":["a"],"fineDialogue":["a"],"badDialogue":["a"],"goodMoodtext":["a"],
    "avgPlayerMoodText":["a"],"badPlayerMoodText":["a"],"avgDriverMoodText":["a"],"badDriverMoodText":["a"]}})";
  // Builds a valid or a short file from the template. With two prompts, for example, %G becomes
  // "l0","l1" in all three prompt lists.
  auto fill = [](std::string s, int prompts, int citizens) {
    std::string p, c;
    for (int i = 0; i < prompts; ++i) p += (i ? ",\"l" : "\"l") + std::to_string(i) + "\"";
    for (int i = 0; i < citizens; ++i)
      c += std::string(i ? "," : "") +
           R"({"name":"N","licenseExpiry":"E","wrongName":"W","wrongLicenseExpiry":"X","image":"I","modelColor":[1,1,1]})";
    // The search restarts from the beginning after each replacement, so it ends only because the
    // inserted text never contains %G itself.
    for (auto pos = s.find("%G"); pos != std::string::npos; pos = s.find("%G")) s.replace(pos, 2, p);
    s.replace(s.find("%C"), 2, c);
    return s;
  };
  EXPECT_NO_THROW(ParseWorldIdentityRecords(fill(good, 9, 11), "ids.json"));
  struct Row {
    // Nine prompts and eleven citizens are accepted above, so each of these is one short. All
    // three prompt lists are short in the first row, and the error must name goodPrompts.
    std::string text;
    std::string field;
  } rows[] = {{fill(good, 8, 11), "goodPrompts"}, {fill(good, 9, 10), "citizens"}, {"{", "expected valid JSON"}};
  for (const Row& r : rows) {
    try {
      ParseWorldIdentityRecords(r.text, "ids.json");
      // Reached only when the parser accepts bad text; without it a missing exception would pass
      // unnoticed.
      ADD_FAILURE() << r.field;
    } catch (const std::runtime_error& e) {
      EXPECT_NE(std::string(e.what()).find("ids.json"), std::string::npos);
      EXPECT_NE(std::string(e.what()).find(r.field), std::string::npos) << e.what();
    }
  }
  try {
    ParseWorldLevels(R"({"levels":[{"title":"x","environment":"moon"}]})", "levels.json");
    ADD_FAILURE();
  } catch (const std::runtime_error& e) {
    // The message must lead to the exact entry, with file, list index and field.
    EXPECT_NE(std::string(e.what()).find("levels.json: levels[0].environment"), std::string::npos) << e.what();
  }
}

TEST_F(Records, EachEnvironmentSetsItsSkyAndTheNightOneIsDark) {
  // The weights add up to 1, so white gives 1.0 and the limits below read as fractions of white.
  auto luminance = [](const kw::Color& c) { return 0.3f * c.r + 0.59f * c.g + 0.11f * c.b; };
  struct Row {
    SkyboxRequired sky;
    const char* name;
    bool night;
  } rows[] = {{SkyboxRequired::cityDay, "CityDay", false},
              {SkyboxRequired::cityNight, "CityNight", true},
              {SkyboxRequired::desert, "Desert", false}};
  kw::GameObject* root = tw->CreateGameObject("Env");
  auto* env = root->AddComponent<EnvironmentManager>();
  std::vector<kw::Ref<kw::GameObject>> patches = {tw->CreateGameObject("A"), tw->CreateGameObject("B")};
  env->CityDayPatches = env->CityNightPatches = env->DesertDayPatches = patches;
  env->cityDayEnv = env->cityNightEnv = env->desertDayEnv = root;
  auto* change = tw->CreateGameObject("Sky")->AddComponent<ChangeSkybox>();
  for (const Row& r : rows) {
    change->skyboxRequired = r.sky;
    // Start is called by hand, so one component can apply each sky in turn.
    change->Start();
    const kw::RenderSettingsData& render = kw::RenderSettings::Get();
    EXPECT_EQ(render.skybox, r.name);
    // The night's horizon is as dark as a day's zenith is bright; its ambient about half the day's.
    EXPECT_EQ(luminance(render.skyBottom) < 0.2f, r.night) << r.name;
    // Comparing with r.night checks both directions: the night must be below the limit and the day
    // skies must not be.
    EXPECT_EQ(luminance(render.ambient) < 0.25f, r.night) << r.name;
  }
}
