/*
 * Launches a game in memory and gives tests short calls to act on its HUD and read it back. The
 * constructor stores the preferences, registers the scene builder, activates a controller with a
 * level catalogue and runs frames until the patrol scene and its UI are up. The builder fills the
 * links shared with the HUD before it builds the HUD itself. Tests then press buttons and read
 * texts by object path, and advance time through the world member, since delays pass only while
 * frames run.
 */
#pragma once
// A headless patrol scene holding the real HUD (every panel, the garage, the lesson) on a small
// stand-in road: a level script with its spawn point, patrol cars with sirens and tyres, and
// driver records whose lines name the list they come from, so a test can tell which list fed a
// text.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "engine_api/Animation.h"
#include "engine_api/Effects.h"
#include "engine_api/PlayerPrefs.h"
#include "engine_api/SceneManager.h"
#include "engine_api/World.h"
#include "frame/GameController.h"
#include "patrol/LevelScript.h"
#include "patrol/PlayerComponents.h"
#include "patrol/RotateTyres.h"
#include "patrol_hud/UIController.h"
#include "patrol_hud/UIManager.h"
#include "patrol_hud/UpgradeManager.h"
#include "scenes/patrol/PatrolBuilders.h"
#include "scenes/patrol/WorldHudLinks.h"
#include "tests/support/TestWorld.h"

// One line per list makes the outcome certain however a text picks from its list: a mood that
// reads "avgDriverMoodText" can only have come from that field.
inline std::shared_ptr<DriverDialogues> TaggedDialogues() {
  auto d = std::make_shared<DriverDialogues>();
  d->goodDialogue = {"goodDialogue"};
  d->fineDialogue = {"fineDialogue"};
  d->badDialogue = {"badDialogue"};
  d->goodMoodtext = {"goodMoodtext"};
  d->avgPlayerMoodText = {"avgPlayerMoodText"};
  d->badPlayerMoodText = {"badPlayerMoodText"};
  d->avgDriverMoodText = {"avgDriverMoodText"};
  d->badDriverMoodText = {"badDriverMoodText"};
  return d;
}

// The sirens start hidden and the tyre spin disabled, so a test that finds them on knows that
// other code switched them. The siren count is captured by value because the build function
// outlives this call.
inline kw::Prefab FixtureCar(int index, int sirens) {
  return kw::Prefab("PatrolCar" + std::to_string(index), [sirens](kw::GameObject& root) {
    kw::World& w = root.world();
    auto* parts = root.AddComponent<PlayerComponents>();
    for (int s = 0; s < sirens; ++s) {
      kw::GameObject* siren = w.CreateGameObject("Siren" + std::to_string(s), &root.transform());
      siren->SetActive(false);
      parts->mySirens.emplace_back(siren);
    }
    kw::GameObject* tyre = w.CreateGameObject("TyreRight", &root.transform());
    auto* spin = tyre->AddComponent<RotateTyres>();
    spin->SetEnabled(false);
    parts->rightSideTyres.emplace_back(spin);
    parts->_CameraLookAt = w.CreateGameObject("LookAt", &root.transform());
    parts->_CamUpgradeView = w.CreateGameObject("GarageView", &root.transform());
  });
}

class HudWorld {
 public:
  // Indices 0 to 4 are valid for cars and sirens; the test of stored indices outside the garage
  // relies on 7 and 9 being too high.
  static constexpr int kCars = 5;
  static constexpr int kSirens = 5;

  // The level controller of the run routes the stored level index to the patrol scene, as at a
  // real launch; the catalogue holds `catalogueLength` patrol levels.
  explicit HudWorld(std::map<std::string, kw::PrefValue> stored = {}, int catalogueLength = 3) {
    // Stored before the scene is registered or loaded, so code that reads preferences as the scene
    // starts finds these values.
    for (auto& [key, value] : stored) tw.store->Set(key, value);
    tw.AddScene(1, "Patrol", [](kw::World& w) { BuildFixtureScene(w); });
    kw::GameObject* frame = tw->CreateGameObject("GameController");
    // Kept inactive until the catalogue is filled, so that activation finds the complete level
    // list and not an empty one.
    frame->SetActive(false);
    auto* controller = frame->AddComponent<GameController>();
    // The 1 is the scene index registered above and i tells the levels apart: the default length
    // gives {1, 0}, {1, 1} and {1, 2}.
    for (int i = 0; i < catalogueLength; ++i) controller->AllLevelsData.push_back({1, i});
    frame->SetActive(true);
    // GoogleTest's fatal assertions cannot be used in a constructor, so a timeout is recorded as a
    // failure and the test body still runs.
    EXPECT_TRUE(tw.RunUntil([] {
      return kw::SceneManager::GetActiveSceneBuildIndex() == 1 && UIController::Instance();
    }, 20));
    tw.Frames(2);
  }

  static void BuildFixtureScene(kw::World& w) {
    kw::GameObject* level = w.CreateGameObject("Level");
    auto* script = level->AddComponent<LevelScript>();
    kw::GameObject* spawn = w.CreateGameObject("SpawnPos", &level->transform());
    spawn->transform().SetPosition({-8, 0, 10});
    script->_PlayerSpawnPos = spawn;

    PatrolWorldLinks& links = WorldHudLinks(w);
    // Cleared first because the cars are appended: five more on top of five left over would give a
    // garage of ten.
    links = {};
    for (int i = 0; i < kCars; ++i) links.patrolCars.push_back(FixtureCar(i, kSirens));
    auto car = std::make_shared<CarID>();
    for (int i = 0; i < 12; ++i) {
      car->_GoodPrompts.push_back("good" + std::to_string(i));
      car->_FinePrompts.push_back("fine" + std::to_string(i));
      car->_BadPrompts.push_back("bad" + std::to_string(i));
    }
    links.carDetails = car;
    auto people = std::make_shared<CitizenID>();
    for (int i = 0; i < 11; ++i)
      people->_character.push_back(Character{"Name" + std::to_string(i), "Exp" + std::to_string(i),
                                             "Wrong" + std::to_string(i),
                                             "WrongExp" + std::to_string(i),
                                             "Face" + std::to_string(i), {}});
    links.citizens = people;
    links.dialogues = TaggedDialogues();
    links.policeRender = "OfficerFace";
    // Comes last, once the spawn point, cars, prompts, citizens and dialogues are in place for the
    // HUD to use.
    BuildPatrolHud(w);
  }

  // These three look the instance up on every call and do not check it for null. After a scene
  // reload a fresh call gives the current object, while a reference kept from before does not.
  UIController& ui() { return *UIController::Instance(); }
  UIManager& scan() { return *UIManager::Instance(); }
  UpgradeManager& garage() { return *UpgradeManager::Instance(); }
  kw::GameObject* Find(const std::string& path) { return tw->Find(path); }
  // A missing object counts as not shown, and so does an active one under a hidden parent.
  bool Shown(const std::string& path) {
    kw::GameObject* go = Find(path);
    return go && go->activeInHierarchy();
  }
  // A tap on a shown button; false when it is hidden or cannot be pressed.
  bool Click(const std::string& path) {
    kw::GameObject* go = Find(path);
    if (!go || !go->activeInHierarchy()) return false;
    auto* button = go->GetComponent<kw::Button>();
    return button && button->Press();
  }
  std::string TextOf(const std::string& path) {
    kw::GameObject* go = Find(path);
    auto* t = go ? go->GetComponentInChildren<kw::Text>(true) : nullptr;
    return t ? t->text : "<none>";
  }

  kw::test::TestWorld tw;
};
