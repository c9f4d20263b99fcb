#pragma once
// A headless world with the local services installed in memory and the run-long service
// components placed, for the services tests. Frames run at 60 a second on the virtual clock.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine_api/Debug.h"
#include "engine_api/World.h"
#include "patrol_hud/UIController.h"
#include "services/IapPanel.h"
#include "services/ServiceAccess.h"
#include "platform/AdStage.h"
#include "platform/AnalyticsLog.h"
#include "platform/InstalledPlatform.h"
#include "platform/LocalDevice.h"
#include "platform/PlatformOptions.h"
#include "scenes/StartServicesBuilder.h"

class ServicesWorld {
 public:
  explicit ServicesWorld(PlatformOptions options = {}, bool placeServices = true) {
    kw::WorldOptions w;
    w.seed = 11;
    world = std::make_unique<kw::World>(w);
    world->MakeCurrent();
    options.dataDir = ":memory:";
    InstallPlatformServices(*world, options);
    if (placeServices) BuildStartSceneServices(*world);
  }

  void Frames(int n) {
    for (int i = 0; i < n; ++i) world->Frame();
  }
  void Seconds(double s) { Frames(static_cast<int>(s * 60.0 + 0.5)); }

  kwp::InstalledPlatform& platform() { return kwp::InstalledOf(*world); }
  std::size_t Mark() { return platform().analytics->size(); }

  // Lines of one service since a mark.
  std::vector<nlohmann::json> Lines(const std::string& service, std::size_t since = 0) {
    std::vector<nlohmann::json> out;
    for (auto& l : platform().analytics->Since(since))
      if (l["service"] == service) out.push_back(l);
    return out;
  }
  std::vector<std::string> Events(const std::string& service, std::size_t since = 0) {
    std::vector<std::string> out;
    for (auto& l : Lines(service, since)) out.push_back(l["event"]);
    return out;
  }
  bool HasEvent(const std::string& name, std::size_t since = 0) {
    auto e = Events("events", since);
    return std::find(e.begin(), e.end(), name) != e.end();
  }
  bool Logged(const std::string& text) {
    for (auto& l : kw::Debug::Lines())
      if (l.text == text) return true;
    return false;
  }

  // The reward front on a HUD that takes the HUD's rewards (the menu cash of code 5 and the
  // rest), as every mode scene places them.
  IapPanel* PlaceRewardPanel() {
    kw::GameObject* hud = world->CreateGameObject("HUD");
    hud->AddComponent<UIController>();
    return world->CreateGameObject("IapPanel", &hud->transform())->AddComponent<IapPanel>();
  }

  std::unique_ptr<kw::World> world;
};

inline PlatformOptions Options(std::string ads, std::string remote = "",
                               std::string fetch = "success") {
  PlatformOptions o;
  o.ads = std::move(ads);
  o.remote = std::move(remote);
  o.remoteFetch = std::move(fetch);
  return o;
}
