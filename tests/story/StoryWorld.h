#pragma once
// The whole game headless with a catalogue of story missions only: the real start scene routes
// to the real story scene, the local services record analytics in memory, and a finger taps
// through the automation layer as a player would.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "bot/BotFinger.h"
#include "engine/MemoryStore.h"
#include "engine_api/Clock.h"
#include "engine_api/Debug.h"
#include "engine_api/EngineLayers.h"
#include "engine_api/PlayerPrefs.h"
#include "engine_api/SceneManager.h"
#include "engine_api/Transform.h"
#include "engine_api/UI.h"
#include "engine_api/World.h"
#include "platform/AnalyticsLog.h"
#include "platform/InstalledPlatform.h"
#include "platform/PlatformOptions.h"
#include "scenes/GameScenes.h"
#include "story/StoryModeUIController.h"

class StoryWorld {
 public:
  // `stored` seeds the store before the start scene runs (its defaults fill the rest). The start
  // scene always raises the launch flag; with `afterLaunch` false the story scene is loaded a
  // second time with the flag down, as a level after the first one is.
  explicit StoryWorld(std::map<std::string, kw::PrefValue> stored = {}, bool afterLaunch = false,
                      std::vector<Level> levels = {{2, 0}, {2, 1}, {2, 2}}) {
    kw::WorldOptions w;
    w.seed = 5;
    w.store = std::make_shared<kw::MemoryStore>();
    w.clock = clock = std::make_shared<kw::VirtualClock>(60.0);
    LevelCatalogue catalogue;
    catalogue.levels = std::move(levels);
    catalogue.loadingDelayTime = 500;  // long enough for the analytics service to come up
    w.scenes = MakeGameScenes(catalogue);
    world = std::make_unique<kw::World>(w);
    world->MakeCurrent();
    kw::InstallEngineLayers(*world);
    PlatformOptions platform;
    platform.dataDir = ":memory:";
    platform.ads = "fill=0";  // no ad comes up over the story
    InstallPlatformServices(*world, platform);
    for (auto& [key, value] : stored) kw::PlayerPrefs::Store().Set(key, value);
    mark = kw::Debug::LineCount();
    world->LoadFirstScene(0);
    finger = std::make_unique<BotFinger>(*world);
    EXPECT_TRUE(RunUntil([] { return kw::SceneManager::GetActiveSceneBuildIndex() == 2; }, 600));
    if (!afterLaunch) {
      kw::PlayerPrefs::SetInt("comingFromSpash", 0);
      mark = kw::Debug::LineCount();
      kw::GameObject* first = world->Find("StoryLevels");
      sceneEvents = EventMark();
      kw::SceneManager::LoadScene(2);
      EXPECT_TRUE(RunUntil([&] { return world->Find("StoryLevels") != first; }, 10));
    }
    sceneStart = clock->Now();
  }

  void Frames(int n) {
    for (int i = 0; i < n; ++i) world->Frame();
  }
  // Runs frames until `ms` of virtual time have passed.
  void RunMs(double ms) {
    const double end = clock->Now() + ms / 1000.0 - 1e-9;
    while (clock->Now() < end) world->Frame();
  }
  template <class F>
  bool RunUntil(F done, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
      if (done()) return true;
      world->Frame();
    }
    return done();
  }
  double MsSinceSceneStart() const { return (clock->Now() - sceneStart) * 1000.0; }

  kw::GameObject* Find(const std::string& path) {
    world->MakeCurrent();
    const auto slash = path.find('/');
    kw::GameObject* root = world->Find(path.substr(0, slash));
    if (!root || slash == std::string::npos) return root;
    kw::Transform* t = root->transform().Find(path.substr(slash + 1));
    return t ? &t->gameObject() : nullptr;
  }
  bool Shown(const std::string& path) {
    kw::GameObject* go = Find(path);
    return go && go->activeInHierarchy();
  }
  // A tap as a finger would do it: "" when it landed.
  std::string Tap(const std::string& path) { return finger->Tap(path); }

  // The two captions while the decision group is up, else empty.
  std::vector<std::string> Captions() {
    auto* ui = StoryModeUIController::Instance();
    if (!ui || !ui->decisionButtonsGo || !ui->decisionButtonsGo->activeInHierarchy()) return {};
    return {ui->button1Text->text, ui->button2Text->text};
  }
  // Taps the first (1) or second (2) decision button.
  std::string Answer(int button) { return Tap("StoryUI/Decisions/Button" + std::to_string(button)); }
  // The active tap-to-play button of the live mission, or "".
  std::string TapToPlayPath() {
    for (const char* m : {"Mission1", "Mission2", "Mission3"})
      if (Shown(std::string("StoryUI/TapToPlay/") + m)) return std::string("StoryUI/TapToPlay/") + m;
    return "";
  }
  // Runs until tap-to-play shows, then taps it.
  void TapToPlay() {
    ASSERT_TRUE(RunUntil([&] { return !TapToPlayPath().empty(); }, 400));
    ASSERT_EQ(Tap(TapToPlayPath()), "");
  }
  // Runs until a decision is up (at most `maxMs`).
  bool WaitForDecision(double maxMs = 20000) {
    return RunUntil([&] { return !Captions().empty(); }, static_cast<int>(maxMs * 0.06) + 2);
  }

  std::vector<std::string> Events(std::size_t since = 0) {
    std::vector<std::string> out;
    for (auto& l : kwp::InstalledOf(*world).analytics->Since(since))
      if (l["service"] == "events") out.push_back(l["event"]);
    return out;
  }
  std::size_t EventMark() { return kwp::InstalledOf(*world).analytics->size(); }
  // Reports of `event` since the (last) story scene load, or since `since`.
  std::size_t Count(const std::string& event, std::size_t since = SIZE_MAX) {
    std::size_t n = 0;
    for (auto& e : Events(since == SIZE_MAX ? sceneEvents : since)) n += e == event ? 1 : 0;
    return n;
  }
  bool Logged(const std::string& text) {
    for (std::size_t i = mark; i < kw::Debug::Lines().size(); ++i)
      if (kw::Debug::Lines()[i].text.find(text) != std::string::npos) return true;
    return false;
  }

  std::shared_ptr<kw::VirtualClock> clock;
  std::unique_ptr<kw::World> world;
  std::unique_ptr<BotFinger> finger;
  std::size_t mark = 0;
  double sceneStart = 0;
  std::size_t sceneEvents = 0;
};
