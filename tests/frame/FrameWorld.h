/*
 * Sets up a world with five scenes, steps it by hand and reports which scene is active, how often
 * each was built and what was logged. A test constructs it, calls Launch to load scene 0 and then
 * runs Frames. The constructor makes its world the current one, and the static engine calls used
 * here and in tests depend on that.
 */
#pragma once
// A headless world for the frame's tests: virtual clock at 60 frames a second, in-memory store,
// the real start scene with a catalogue chosen by the test, and small stand-in mode scenes that
// carry a HUD controller with its loading panel and level-end fade.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine_api/Debug.h"
#include "engine_api/EngineLayers.h"
#include "engine_api/PlayerPrefs.h"
#include "engine_api/SceneManager.h"
#include "engine_api/World.h"
#include "patrol_hud/UIController.h"
#include "scenes/LevelCatalogue.h"
#include "scenes/SceneBuilders.h"

inline kw::GameObject* AddHud(kw::World& world, const std::string& canvasName) {
  kw::GameObject* canvas = world.CreateGameObject(canvasName);
  auto* ui = canvas->AddComponent<UIController>();
  // Each pair ties a panel's name to the address of the controller field that receives it. Panels
  // start inactive, so a test that finds one active knows the code under test showed it.
  for (auto [name, slot] : {std::pair{"LoadingPanel", &ui->loadingPanel},
                            std::pair{"FadeInLevelEnd", &ui->fadeInLevelEnd}}) {
    kw::GameObject* panel = world.CreateGameObject(name, &canvas->transform());
    panel->SetActive(false);
    *slot = panel;
  }
  return canvas;
}

class FrameWorld {
 public:
  explicit FrameWorld(LevelCatalogue catalogue = {{{1, 0}, {1, 1}}, 500},
                      std::map<std::string, kw::PrefValue> stored = {})
      : catalogue_(std::move(catalogue)) {
    auto scenes = std::make_shared<kw::SceneRegistry>();
    // The scene builders capture this, so the object must stay where it was constructed.
    scenes->Add({0, "Start", [this](kw::World& w) {
                   ++builds[0];
                   BuildStartScene(w, catalogue_);
                 }});
    // Build indices 1 to 4 equal the catalogue's mode numbers: entry {3, 2} leads to scene 3.
    for (int i = 1; i <= 4; ++i)
      scenes->Add({i, "Mode" + std::to_string(i), [this, i](kw::World& w) {
                     ++builds[i];
                     AddHud(w, "Hud" + std::to_string(i));
                   }});
    kw::WorldOptions options;
    options.seed = 7;
    options.scenes = scenes;
    world = std::make_unique<kw::World>(options);
    world->MakeCurrent();
    kw::InstallEngineLayers(*world);
    // Written before Launch, so the start scene already finds these values.
    for (auto& [key, value] : stored) kw::PlayerPrefs::Store().Set(key, value);
  }

  void Launch() { world->LoadFirstScene(0); }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) world->Frame();
  }
  int Scene() const { return kw::SceneManager::GetActiveSceneBuildIndex(); }
  // Matches the whole line, not a part of it.
  bool Logged(const std::string& text) const {
    const auto& lines = kw::Debug::Lines();
    return std::any_of(lines.begin(), lines.end(),
                       [&](const kw::LogLine& l) { return l.text == text; });
  }
  int CountLogged(const std::string& text) const {
    const auto& lines = kw::Debug::Lines();
    return static_cast<int>(std::count_if(lines.begin(), lines.end(),
                                          [&](const kw::LogLine& l) { return l.text == text; }));
  }

  std::unique_ptr<kw::World> world;
  std::map<int, int> builds;

 private:
  LevelCatalogue catalogue_;
};
