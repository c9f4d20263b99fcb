// The game in a window without a display (SDL's offscreen driver): every scene that exists and a
// fixture scene are drawn for a few hundred frames, screenshots land in the build folder's
// artifacts/, and a blank or one-colour picture or any GL error fails. Scripted SDL events then
// play the mouse and keyboard through the whole input path, as a person at the window would.
#include <gtest/gtest.h>

#include <dlfcn.h>
#include <link.h>

#include <SDL2/SDL.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include "desktop/AdOverlay.h"
#include "desktop/Desktop.h"
#include "desktop/DesktopSession.h"
#include "desktop/FocusRing.h"
#include "desktop/FontBank.h"
#include "desktop/Picture.h"
#include "desktop/models/ModelLibrary.h"
#include "engine_api/Model.h"
#include "engine_api/Particles.h"
#include "engine_api/Physics.h"
#include "engine_api/Application.h"
#include "engine_api/PlayerPrefs.h"
#include "engine_api/BackKey.h"
#include "engine_api/GUI.h"
#include "engine_api/Input.h"
#include "engine_api/SceneManager.h"
#include "engine_api/Time.h"
#include "engine_api/services/AdScreen.h"
#include "engine_api/services/Services.h"
#include "scenes/GameAssets.h"
#include "scenes/GameScenes.h"
#include "stb_image.h"
#include "bot/BotFinger.h"
#include "engine/automation/ObjectLookup.h"
#include "engine_api/services/AdMediationSdk.h"
#include "tests/bot/BotWorld.h"
#include "tests/desktop/FixtureScene.h"
#include "tests/support/TestWorld.h"

namespace {

using namespace kw;

std::string ArtifactDir() {
  const char* env = std::getenv("KW_BINARY_DIR");
  const std::string dir = std::string(env && *env ? env : KW_BINARY_DIR) + "/artifacts";
  std::filesystem::create_directories(dir);
  return dir;
}

// Mesa unloads its driver and LLVM when the last GL context goes, before the leak check at exit;
// their own leftovers then show as "<unknown module>" and no suppression can name them. Pinning
// the driver's libraries once they are loaded keeps them mapped, so lsan.supp can name them.
int PinOne(dl_phdr_info* info, std::size_t, void*) {
  const std::string name = info->dlpi_name ? info->dlpi_name : "";
  for (const char* part : {"_dri.so", "libgallium", "libLLVM", "libEGL_mesa", "libGLX_mesa",
                           "libglapi"})
    if (name.find(part) != std::string::npos)
      dlopen(name.c_str(), RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
  return 0;
}

class DriverPin : public Component {
 public:
  void Update() override {
    static bool pinned = false;
    if (!pinned) dl_iterate_phdr(&PinOne, nullptr);
    pinned = true;
  }
};

class DesktopSmoke : public ::testing::Test {
 protected:
  void SetUp() override {
    // No display in CI: draw offscreen, play sound into the silent driver.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
  }
  // Every window of these tests runs through here, with the driver pin in its world.
  static int Run(World& world, const DesktopOptions& o, DesktopStats* stats = nullptr) {
    GameObject* pin = world.CreateGameObject("DriverPin");
    pin->AddComponent<DriverPin>();
    world.DontDestroyOnLoad(pin);
    return RunDesktop(world, o, stats);
  }
  static DesktopOptions Options(const std::string& shot, long long frames) {
    DesktopOptions o;
    o.screenshotPath = shot;
    o.frames = frames;
    o.vsync = false;
    o.frameCap = 0;
    o.hiddenWindow = true;
    return o;
  }
  // The written screenshot, read back as the test's evidence.
  static desktop::Picture Load(const std::string& path) {
    desktop::Picture p;
    int n = 0;
    unsigned char* data = stbi_load(path.c_str(), &p.width, &p.height, &n, 4);
    if (data) {
      p.rgba.assign(data, data + static_cast<std::size_t>(p.width) * p.height * 4);
      stbi_image_free(data);
    }
    return p;
  }
  static void ExpectDrawnPicture(const desktop::Picture& p, const std::string& what) {
    ASSERT_EQ(p.width, 1280) << what;
    ASSERT_EQ(p.height, 720) << what;
    // A loading screen is mostly its backdrop; one flat colour edge to edge is not a picture.
    EXPECT_LT(p.DominantShare(), 0.995) << what << ": one colour covers the picture";
    EXPECT_GT(p.DistinctColours(), 8) << what << ": looks blank";
  }
};

// Pushes SDL events at given frames, as a person would at the window.
class ScriptedPlayer : public Component {
 public:
  std::vector<std::pair<int, std::function<SDL_Event()>>> script;
  std::function<void(int)> onFrame;
  void Update() override {
    ++frame_;
    if (onFrame) onFrame(frame_);
    for (auto& [at, make] : script)
      if (at == frame_) {
        SDL_Event e = make();
        SDL_PushEvent(&e);
      }
  }
  void OnApplicationPause(bool paused) override { pauses.push_back(paused); }
  std::vector<bool> pauses;

 private:
  int frame_ = 0;
};

SDL_Event Mouse(bool down, Vec2 p) {
  SDL_Event e{};
  e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
  e.button.button = SDL_BUTTON_LEFT;
  e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
  e.button.x = static_cast<int>(p.x);
  e.button.y = static_cast<int>(p.y);
  return e;
}

SDL_Event Key(SDL_Keycode k, bool down) {
  SDL_Event e{};
  e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
  e.key.keysym.sym = k;
  e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
  return e;
}

// Records when the window holds and releases the game's clock.
class HoldSpy : public VirtualClock {
 public:
  std::vector<bool> holds;
  void Hold(bool held) override {
    if (holds.empty() ? held : holds.back() != held) holds.push_back(held);
  }
};

SDL_Event Focus(bool gained) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = gained ? SDL_WINDOWEVENT_FOCUS_GAINED : SDL_WINDOWEVENT_FOCUS_LOST;
  return e;
}

TEST_F(DesktopSmoke, FixtureSceneDrawsEveryKindOfThing) {
  test::TestWorld tw;
  test::FixtureRefs refs = test::BuildFixtureScene(*tw);
  const std::string shot = ArtifactDir() + "/fixture.png";
  std::filesystem::remove(shot);
  DesktopStats stats;
  ASSERT_EQ(Run(*tw, Options(shot, 240), &stats), 0);
  EXPECT_EQ(stats.frames, 240);
  EXPECT_EQ(stats.glErrors, 0);
  ASSERT_TRUE(stats.screenshotWritten);
  const desktop::Picture p = Load(shot);
  ExpectDrawnPicture(p, "fixture");

  // The button is drawn where a touch hits it: its left edge area shows the green badge.
  const Rect r = refs.button->GetComponent<RectTransform>()->GetScreenRect();
  ASSERT_GT(r.width, 0);
  const int x = static_cast<int>(r.x + r.width * 0.12f), y = static_cast<int>(r.y + r.height * 0.5f);
  const std::uint8_t* px = &p.rgba[(static_cast<std::size_t>(y) * p.width + x) * 4];
  EXPECT_GT(px[1], px[0] + 40) << "button pixel is not green";
  EXPECT_GT(px[1], px[2] + 40) << "button pixel is not green";
}

TEST_F(DesktopSmoke, EveryBuiltSceneRendersWithoutErrors) {
  const auto scenes = MakeGameScenes(LoadLevelCatalogue(GameAssets::Path("catalogue.json")));
  for (const SceneDef& def : scenes->All()) {
    test::TestWorldOptions o;
    o.scenes = scenes;
    test::TestWorld tw(o);
    SceneManager::LoadScene(def.buildIndex);
    const std::string shot =
        ArtifactDir() + "/scene" + std::to_string(def.buildIndex) + "-" + def.name + ".png";
    std::filesystem::remove(shot);
    DesktopStats stats;
    EXPECT_EQ(Run(*tw, Options(shot, 300), &stats), 0) << def.name;
    EXPECT_EQ(stats.glErrors, 0) << def.name;
    ASSERT_TRUE(stats.screenshotWritten) << def.name;
    // A scene whose builder places nothing to see yet (no camera, no canvas) has no picture to
    // judge; every scene with something on screen must show it.
    if (Camera::allCameras().empty() && EventSystem::Of(*tw).RootCanvases().empty()) {
      std::printf("scene %d %s has nothing to draw yet\n", def.buildIndex, def.name.c_str());
      continue;
    }
    ExpectDrawnPicture(Load(shot), def.name);
  }
}

TEST_F(DesktopSmoke, MouseAndKeysReachTheGameAsAPlayersInput) {
  test::TestWorld tw;
  test::FixtureRefs refs = test::BuildFixtureScene(*tw);
  int clicks = 0;
  refs.button->onClick.AddListener([&] { ++clicks; });

  // A settings button that opens a panel with its close button, as the HUD has; their names say
  // nothing, the back-key marks do.
  GameObject* canvas = tw->Find("Canvas");
  GameObject* open = tw->CreateGameObject("Gear", &canvas->transform());
  RectTransform::Ensure(*open).anchoredPosition = {500, 250};
  open->AddComponent<Image>();
  GameObject* panel = tw->CreateGameObject("Sheet", &canvas->transform());
  RectTransform::Ensure(*panel).sizeDelta = {400, 300};
  panel->AddComponent<Image>()->sprite = "Panel";
  GameObject* close = tw->CreateGameObject("Shut", &panel->transform());
  RectTransform::Ensure(*close);
  close->AddComponent<Image>();
  close->AddComponent<Button>()->onClick.AddListener([panel] { panel->SetActive(false); });
  close->AddComponent<BackKeyTarget>()->priority = 1;
  open->AddComponent<Button>()->onClick.AddListener([panel] { panel->SetActive(true); });
  open->AddComponent<BackKeyTarget>();
  // An unmarked button named like a settings button is not the back key's.
  GameObject* decoy = tw->CreateGameObject("SettingsButton", &canvas->transform());
  RectTransform::Ensure(*decoy).anchoredPosition = {-500, 250};
  decoy->AddComponent<Image>();
  decoy->AddComponent<Button>()->onClick.AddListener([&clicks] { clicks += 100; });
  panel->SetActive(false);

  Screen::SetSize(1280, 720);  // the window's size, so the layout is the one drawn
  const Vec2 at = refs.button->GetComponent<RectTransform>()->GetScreenRect().center();
  auto* player = tw->CreateGameObject("Player")->AddComponent<ScriptedPlayer>();
  std::vector<bool> panelSeen;
  player->script = {
      {5, [&] { return Mouse(true, at); }},
      {8, [&] { return Mouse(false, at); }},
      {12, [] { return Key(SDLK_ESCAPE, true); }},
      {13, [] { return Key(SDLK_ESCAPE, false); }},
      {16, [&] { panelSeen.push_back(panel->activeSelf()); return Key(SDLK_ESCAPE, true); }},
      {17, [] { return Key(SDLK_ESCAPE, false); }},
      {20, [&] { panelSeen.push_back(panel->activeSelf()); return Focus(false); }},
  };
  // In the background no frame runs, so focus comes back from outside the game, as it would.
  player->onFrame = [&](int frame) {
    if (frame == 20) std::thread([] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        SDL_Event e = Focus(true);
        SDL_PushEvent(&e);
      }).detach();
  };
  auto clock = std::make_shared<HoldSpy>();
  DesktopOptions o = Options("", 30);
  o.clock = clock;
  Time::SetTimeScale(1.0f);
  DesktopStats stats;
  ASSERT_EQ(Run(*tw, o, &stats), 0);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(panelSeen, (std::vector<bool>{true, false}));  // Esc opens, Esc closes
  EXPECT_EQ(player->pauses, (std::vector<bool>{true, false}));
  EXPECT_FALSE(Application::isPaused());
  // The game stood still in the background: its clock was held, no frame ran (the 30 frames
  // are the game's), and the time scale the game manages was not touched.
  EXPECT_GT(stats.backgroundWaits, 0);
  EXPECT_EQ(clock->holds, (std::vector<bool>{true, false}));
  EXPECT_EQ(stats.frames, 30);
  EXPECT_EQ(Time::timeScale(), 1.0f);
}

// What the game reads of the input, frame by frame.
class InputProbe : public Component {
 public:
  struct Sample {
    float stickX;
    bool held;
    Vec2 at;
  };
  std::vector<Sample> samples;
  void Update() override {
    samples.push_back({Input::GetAxis("Mouse XInvactor"), Input::pointerHeld(),
                       Input::pointerPosition()});
  }
};

TEST_F(DesktopSmoke, SteeringKeysDriveOnlyAShownJoystickAndSpaceHoldsTheTouchArea) {
  test::TestWorld tw;
  test::BuildFixtureScene(*tw);
  Screen::SetSize(1280, 720);
  GameObject* canvas = tw->Find("Canvas");
  GameObject* padGo = tw->CreateGameObject("TouchPad", &canvas->transform());
  RectTransform& padRect = RectTransform::Ensure(*padGo);
  padRect.anchorMin = {0, 0};
  padRect.anchorMax = {0.5f, 1};
  padRect.sizeDelta = {0, 0};
  padGo->AddComponent<Image>()->color = {1, 1, 1, 0.05f};
  padGo->AddComponent<TouchArea>();
  GameObject* stickGo = tw->CreateGameObject("Joystick", &canvas->transform());
  RectTransform::Ensure(*stickGo).sizeDelta = {200, 200};
  stickGo->AddComponent<Image>()->sprite = "JoystickRing";
  stickGo->AddComponent<Joystick>();
  stickGo->SetActive(false);  // the chase shows it later
  const Vec2 padCentre = padRect.GetScreenRect().center();

  auto* player = tw->CreateGameObject("Player")->AddComponent<ScriptedPlayer>();
  auto* probe = tw->CreateGameObject("Probe")->AddComponent<InputProbe>();
  player->script = {
      {3, [] { return Key(SDLK_RIGHT, true); }},   // no stick on screen: nothing to steer
      {6, [] { return Key(SDLK_RIGHT, false); }},
      {8, [&] { stickGo->SetActive(true); return Key(SDLK_SPACE, true); }},
      {12, [] { return Key(SDLK_SPACE, false); }},
      {14, [] { return Key(SDLK_a, true); }},       // stick shown: left
      {18, [] { return Key(SDLK_a, false); }},
  };
  ASSERT_EQ(Run(*tw, Options("", 24)), 0);
  const auto& s = probe->samples;
  ASSERT_GE(s.size(), 23u);
  for (int f = 3; f < 8; ++f) EXPECT_EQ(s[f].stickX, 0.0f) << "frame " << f;
  // Space: a still finger on the touch area while the key is down.
  EXPECT_TRUE(s[10].held);
  EXPECT_NEAR(s[10].at.x, padCentre.x, 1.0f);
  EXPECT_NEAR(s[10].at.y, padCentre.y, 1.0f);
  EXPECT_FALSE(s[13].held);
  // The stick shown, the key works it with a thumb on it, as a phone player's: the game sees
  // the finger held (speed-scan's beam turns only then) and the stick pushed all the way.
  EXPECT_TRUE(s[16].held);
  EXPECT_EQ(s[16].stickX, -1.0f);
  EXPECT_EQ(s[21].stickX, 0.0f);  // released: the stick centres and the thumb lifts
  EXPECT_FALSE(s[21].held);
}

// The keyboard alone through the real menu in the window: Tab brings the ring up on PLAY, the
// arrows walk it to SETTINGS, Enter opens the panel (the ring lands on SAVE), up and Enter flip
// the vsync switch. The pictures show the ring where the keys left it.
TEST_F(DesktopSmoke, KeysWalkTheFocusRingThroughTheMenuAndTheSettings) {
  const auto scenes = MakeGameScenes(LoadLevelCatalogue(GameAssets::Path("catalogue.json")));
  test::TestWorldOptions wo;
  wo.scenes = scenes;
  test::TestWorld tw(wo);
  GameObject* pin = tw->CreateGameObject("DriverPin");
  pin->AddComponent<DriverPin>();
  tw->DontDestroyOnLoad(pin);
  tw->LoadFirstScene(0);
  auto session = [&](const std::string& shot, std::vector<std::pair<int, SDL_Keycode>> keys,
                     int frames) {
    desktop::DesktopSession s(*tw, Options(shot, frames));
    ASSERT_EQ(s.Open(), 0);
    // The keys start once the menu takes taps (the loading panel is gone).
    auto menuUp = [&] {
      for (Selectable* c : desktop::FocusRing::Reachable(*tw))
        if (c->gameObject().name == "PlayButton") return true;
      return false;
    };
    for (int wait = 0; !menuUp() && wait < 2000; ++wait) tw->Frame();
    ASSERT_TRUE(menuUp()) << "the menu never came up";
    for (int f = 0; s.Step(); ++f)
      for (auto& [at, key] : keys)
        if (at == f) {
          SDL_Event down = Key(key, true), up = Key(key, false);
          down.key.type = SDL_KEYDOWN;
          up.key.type = SDL_KEYUP;
          SDL_PushEvent(&down);
          SDL_PushEvent(&up);
        }
    EXPECT_TRUE(s.stats().screenshotWritten) << shot;
  };
  auto yellowAround = [](const desktop::Picture& p, const Rect& r) {
    int yellow = 0;
    for (int x = static_cast<int>(r.x); x < static_cast<int>(r.x + r.width); x += 2)
      for (int dy = 3; dy <= 10; ++dy) {
        const int y = static_cast<int>(r.y) - dy;
        if (y < 0 || x < 0 || x >= p.width) continue;
        const std::uint8_t* px = &p.rgba[(static_cast<std::size_t>(y) * p.width + x) * 4];
        if (px[0] > 200 && px[1] > 160 && px[2] < 120) ++yellow;
      }
    return yellow;
  };
  auto rectOf = [&](const char* name) {
    for (Button* b : tw->FindObjectsOfType<Button>())
      if (b->gameObject().name == name) return b->GetComponent<RectTransform>()->GetScreenRect();
    ADD_FAILURE() << name << " not on screen";
    return Rect{};
  };
  Screen::SetSize(1280, 720);
  const std::string menuShot = ArtifactDir() + "/focus-ring-menu.png";
  // On a landscape screen the menu's free cash, garage and settings buttons stand in one row
  // under Play.
  session(menuShot, {{2, SDLK_TAB}, {6, SDLK_DOWN}}, 20);
  EXPECT_GT(yellowAround(Load(menuShot), rectOf("GarageButton")), 20) << "no ring over GARAGE";

  const bool vsyncBefore = Application::vSync();
  const std::string panelShot = ArtifactDir() + "/focus-ring-settings.png";
  session(panelShot,
          {{2, SDLK_TAB}, {4, SDLK_DOWN}, {6, SDLK_RIGHT}, {8, SDLK_RETURN}, {12, SDLK_UP},
           {14, SDLK_RETURN}},
          40);
  EXPECT_NE(Application::vSync(), vsyncBefore) << "the vsync switch was not flipped";
  EXPECT_EQ(PlayerPrefs::GetInt("vsync", 1), Application::vSync() ? 1 : 0);
  EXPECT_GT(yellowAround(Load(panelShot), rectOf("VsyncButton")), 20) << "no ring over VSYNC";
}

// F12 writes a time-stamped picture into the shots folder and says where on the terminal (a
// warning, the level a quiet run still shows).
TEST_F(DesktopSmoke, F12WritesAStampedShotAndSaysWhere) {
  test::TestWorld tw;
  test::BuildFixtureScene(*tw);
  const std::string dir = ArtifactDir() + "/f12";
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  auto* player = tw->CreateGameObject("Player")->AddComponent<ScriptedPlayer>();
  player->script = {{3, [] { return Key(SDLK_F12, true); }}, {4, [] { return Key(SDLK_F12, false); }}};
  DesktopOptions o = Options("", 8);
  o.screenshotDir = dir;
  const std::size_t mark = Debug::LineCount();
  ASSERT_EQ(Run(*tw, o), 0);
  std::vector<std::string> shots;
  for (const auto& f : std::filesystem::directory_iterator(dir)) shots.push_back(f.path().string());
  ASSERT_EQ(shots.size(), 1u);
  EXPECT_TRUE(std::regex_match(shots[0], std::regex(".*/kerbwatch-[0-9]{8}-[0-9]{6}\\.png"))) << shots[0];
  EXPECT_EQ(Load(shots[0]).width, 1280);
  bool said = false;
  for (std::size_t i = std::max(mark, Debug::FirstLine()) - Debug::FirstLine(); i < Debug::Lines().size(); ++i) {
    const LogLine& line = Debug::Lines()[i];
    said |= line.level == LogLevel::Warning && line.text == "Screenshot written to " + shots[0];
  }
  EXPECT_TRUE(said) << "no line saying where the shot went";
}

// Something in the street a finger taps (as a car's trunk lid is): counts presses and lifts.
class StreetTap : public Component {
 public:
  int downs = 0, ups = 0;
  bool ReceivesPointerEvents() const override { return true; }
  void OnPointerDown(const PointerEventData&) override { ++downs; }
  void OnPointerUp(const PointerEventData&) override { ++ups; }
};

// In the window the keys reach a tap target in the street: Tab walks the ring onto the car (a
// square around its point, pictured), Enter taps it there, as a finger would.
TEST_F(DesktopSmoke, TheRingReachesAndTapsAThingInTheStreet) {
  test::TestWorld tw;
  test::FixtureRefs refs = test::BuildFixtureScene(*tw);
  GameObject* box = tw->CreateGameObject("Hit", &refs.car->transform());
  box->transform().SetLocalPosition({0, 0.6f, 0});
  box->AddComponent<BoxCollider>()->size = {1.8f, 1.2f, 4.2f};
  auto* taps = refs.car->AddComponent<StreetTap>();
  Screen::SetSize(1280, 720);
  tw.Frames(1);
  std::vector<GameObject*> targets = desktop::FocusRing::Targets(*tw);
  ASSERT_NE(std::find(targets.begin(), targets.end(), refs.car), targets.end())
      << "the car is not among the ring's targets";
  // Tabs enough to come round to the car, then Enter while the ring is on it.
  const auto at = std::find(targets.begin(), targets.end(), refs.car) - targets.begin();
  auto* player = tw->CreateGameObject("Player")->AddComponent<ScriptedPlayer>();
  const auto largest = std::max_element(targets.begin(), targets.end(), [](GameObject* a, GameObject* b) {
    auto area = [](GameObject* g) {
      auto* rt = g->GetComponent<RectTransform>();
      if (!rt || !g->GetComponent<Button>()) return 0.0f;
      const Rect r = rt->GetScreenRect();
      return r.width * r.height;
    };
    return area(a) < area(b);
  }) - targets.begin();
  const int tabs = 1 + static_cast<int>((at - largest + static_cast<long>(targets.size())) % static_cast<long>(targets.size()));
  int frame = 2;
  for (int i = 0; i < tabs; ++i, frame += 2) {
    player->script.push_back({frame, [] { return Key(SDLK_TAB, true); }});
    player->script.push_back({frame + 1, [] { return Key(SDLK_TAB, false); }});
  }
  player->script.push_back({frame + 2, [] { return Key(SDLK_RETURN, true); }});
  player->script.push_back({frame + 3, [] { return Key(SDLK_RETURN, false); }});
  const std::string shot = ArtifactDir() + "/focus-ring-street.png";
  ASSERT_EQ(Run(*tw, Options(shot, frame + 8)), 0);
  EXPECT_EQ(taps->downs, 1);
  EXPECT_EQ(taps->ups, 1);
}

// An ad on screen as the ad services put it there.
class FakeAdScreen : public AdScreen {
 public:
  std::optional<AdOnScreen> ad;
  int closes = 0;
  std::optional<AdOnScreen> Current() const override { return ad; }
  bool Close() override {
    if (!ad) return false;
    ++closes;
    ad.reset();
    return true;
  }
};

TEST_F(DesktopSmoke, AdCoversTheGameUntilItsCloseButtonIsPressed) {
  test::TestWorld tw;
  test::FixtureRefs refs = test::BuildFixtureScene(*tw);
  auto ads = std::make_shared<FakeAdScreen>();
  ads->ad = AdOnScreen{"mediation", "rewarded", "TestNetwork", "unit", 3.0f, true, true};
  tw->services().adScreen = ads;
  int clicks = 0;
  refs.button->onClick.AddListener([&] { ++clicks; });

  Screen::SetSize(1280, 720);  // the window's size, so the layout is the one drawn
  const Vec2 at = refs.button->GetComponent<RectTransform>()->GetScreenRect().center();
  const Vec2 closeAt = desktop::AdOverlay::CloseButtonRect(1280, 720).center();
  auto* player = tw->CreateGameObject("Player")->AddComponent<ScriptedPlayer>();
  player->script = {
      {3, [&] { return Mouse(true, at); }},       // on the game's button, under the ad
      {5, [&] { return Mouse(false, at); }},
      {8, [&] { return Mouse(true, closeAt); }},  // the ad's close button
      {9, [&] { return Mouse(false, closeAt); }},
      {14, [&] { return Mouse(true, at); }},      // the game again, ad gone
      {16, [&] { return Mouse(false, at); }},
  };
  const std::string shot = ArtifactDir() + "/ad-overlay.png";
  ASSERT_EQ(Run(*tw, Options("", 24)), 0);
  EXPECT_EQ(ads->closes, 1);
  EXPECT_EQ(clicks, 1);  // only the click after the ad went away

  // Without a mouse: Esc on the cover presses the ad's close button.
  ads->ad = AdOnScreen{"mediation", "rewarded", "TestNetwork", "unit", 0.0f, true, true};
  player->script.clear();
  auto* keys = tw->CreateGameObject("Keys")->AddComponent<ScriptedPlayer>();
  keys->script = {{3, [] { return Key(SDLK_ESCAPE, true); }},
                  {4, [] { return Key(SDLK_ESCAPE, false); }}};
  ASSERT_EQ(Run(*tw, Options("", 8)), 0);
  EXPECT_EQ(ads->closes, 2);
  EXPECT_EQ(clicks, 1);

  // A closable ad, drawn: the screenshot shows the cover (dark) and not the game's sky.
  ads->ad = AdOnScreen{"direct", "interstitial", "Direct", "unit", 0.0f, true, false};
  ASSERT_EQ(Run(*tw, Options(shot, 3)), 0);
  const desktop::Picture p = Load(shot);
  ASSERT_EQ(p.width, 1280);
  const std::uint8_t* corner = &p.rgba[(100 * static_cast<std::size_t>(p.width) + 100) * 4];
  EXPECT_LT(corner[0] + corner[1] + corner[2], 150);
}

// Counts the presses that reach the game.
class PressCounter : public Component {
 public:
  int downs = 0;
  void Update() override { downs += Input::GetMouseButtonDown(0) ? 1 : 0; }
};

// The banner the level start shows, in the window: a strip at the bottom centre with its chip
// drawn once the stand-in has it shown and loaded; a press on it is the banner's click and never
// reaches the game, a press elsewhere (the menu's Play) does.
TEST_F(DesktopSmoke, BannerShowsAfterALevelStartAndLeavesOtherTapsToTheGame) {
  BotWorld game(1);
  World& world = *game.world;
  BotFinger finger(world);
  // Until the loading panel and the start fade have gone from over the menu.
  for (int i = 0; i < 300 && !(finger.Active("HUD/MainMenu/PlayButton") && !finger.Active("HUD/LoadingPanel") &&
                               !finger.Active("HUD/FadeOutGameStart") &&
                               world.services().adScreen->BannerOnScreen());
       ++i)
    finger.Frames(10);
  finger.Frames(30);
  ASSERT_TRUE(finger.Active("HUD/MainMenu/PlayButton")) << "the first level's menu never came up";
  ASSERT_TRUE(world.services().adScreen->BannerOnScreen()) << "no banner after the level start";

  int bannerClicks = 0;
  auto clicks = world.services().mediation->OnAdClicked.Subscribe(
      nullptr, [&](MediatedFormat f, const MediatedAdInfo&) { bannerClicks += f == MediatedFormat::Banner; });
  GameObject* hands = world.CreateGameObject("Hands");
  world.DontDestroyOnLoad(hands);
  auto* counter = hands->AddComponent<PressCounter>();
  auto* player = hands->AddComponent<ScriptedPlayer>();
  const Rect banner = desktop::AdOverlay::BannerRect(1280, 720);
  const Vec2 onBanner{banner.x + banner.width * 0.6f, banner.y + banner.height * 0.5f};
  auto play = [&] {
    return automation::FindByPath(world, "HUD/MainMenu/PlayButton")->GetComponent<RectTransform>()->GetScreenRect().center();
  };
  player->script = {
      {3, [&] { return Mouse(true, onBanner); }},
      {4, [&] { return Mouse(false, onBanner); }},
      {8, [&] { return Mouse(true, play()); }},
      {9, [&] { return Mouse(false, play()); }},
  };
  const std::string shot = ArtifactDir() + "/banner.png";
  ASSERT_EQ(Run(world, Options(shot, 6)), 0);  // the shot before Play is pressed
  EXPECT_EQ(bannerClicks, 1);
  EXPECT_EQ(counter->downs, 0) << "the press on the banner reached the game";
  const desktop::Picture p = Load(shot);
  ASSERT_EQ(p.width, 1280);
  // The chip's ad orange, at the strip's left end.
  const int cx = static_cast<int>(banner.x + banner.height * 0.16f + banner.height * 0.2f);
  const int cy = static_cast<int>(banner.y + banner.height * 0.5f + banner.height * 0.15f);
  const std::uint8_t* chip = &p.rgba[(static_cast<std::size_t>(cy) * p.width + cx) * 4];
  EXPECT_GT(chip[0], 200);
  EXPECT_LT(chip[2], 110);

  ASSERT_EQ(Run(world, Options("", 20)), 0);
  EXPECT_EQ(counter->downs, 1);
  EXPECT_EQ(bannerClicks, 1);
  EXPECT_FALSE(finger.Active("HUD/MainMenu/PlayButton")) << "the tap on Play did not reach the game";
}

TEST(AdOverlayClick, OnlyTheCloseButtonOfAClosableAdCloses) {
  auto ads = std::make_shared<FakeAdScreen>();
  const Rect b = desktop::AdOverlay::CloseButtonRect(1280, 720);
  struct Case {
    bool showing, closable;
    Vec2 at;
    int closes;
  } cases[] = {
      {true, true, b.center(), 1},
      {true, true, {b.x - 4, b.y - 4}, 1},  // a finger's slack around the button
      {true, true, {640, 360}, 0},
      {true, false, b.center(), 0},          // a rewarded ad still running
      {false, true, b.center(), 0},
  };
  desktop::FontBank fonts;
  desktop::AdOverlay overlay(fonts);
  for (const Case& c : cases) {
    ads->closes = 0;
    ads->ad.reset();
    if (c.showing) ads->ad = AdOnScreen{"mediation", "rewarded", "N", "u", 5.0f, c.closable, false};
    std::shared_ptr<AdScreen> screen = ads;
    overlay.Click(screen, c.at, 1280, 720);
    EXPECT_EQ(ads->closes, c.closes) << c.at.x << "," << c.at.y;
  }
}


SDL_Event Motion(Vec2 p) {
  SDL_Event e{};
  e.type = SDL_MOUSEMOTION;
  e.motion.x = static_cast<int>(p.x);
  e.motion.y = static_cast<int>(p.y);
  e.motion.state = SDL_BUTTON_LMASK;
  return e;
}

// A finger dragged across a scratch layer erases it in the picture, and the interface pass's
// labels are drawn over the UI at their place and in their colour.
TEST_F(DesktopSmoke, ScratchDragShowsWhatLiesUnderAndLabelsAreDrawn) {
  test::TestWorld tw;
  GameObject* cam = tw->CreateGameObject("Main Camera");
  cam->AddComponent<Camera>();
  GameObject* canvasGo = tw->CreateGameObject("Canvas");
  canvasGo->AddComponent<Canvas>()->referenceResolution = {1280, 720};
  GameObject* seal = tw->CreateGameObject("Seal", &canvasGo->transform());
  RectTransform::Ensure(*seal).sizeDelta = {600, 200};
  auto* sealImage = seal->AddComponent<Image>();
  sealImage->color = {0.1f, 0.8f, 0.2f, 1};
  sealImage->raycastTarget = false;
  GameObject* layer = tw->CreateGameObject("Scratch", &seal->transform());
  auto& lrt = RectTransform::Ensure(*layer);
  lrt.anchorMin = {0, 0};
  lrt.anchorMax = {1, 1};
  lrt.sizeDelta = {0, 0};
  layer->AddComponent<Image>()->color = {0.75f, 0.75f, 0.75f, 1};
  auto* card = layer->AddComponent<ScratchCard>();
  card->SetInputEnabled(true);

  class Labeller : public Component {
   public:
    void OnGUI() override {
      GUIStyle style;
      style.fontSize = 40;
      style.color = {1, 0.1f, 0.1f, 1};
      GUI::Label({20, 20, 400, 60}, "WWWWWWW", style);
    }
  };
  tw->CreateGameObject("Labeller")->AddComponent<Labeller>();

  Screen::SetSize(1280, 720);
  // Across the left part of the layer, along its middle.
  const Vec2 from{360, 360}, to{560, 360};
  auto* player = tw->CreateGameObject("Player")->AddComponent<ScriptedPlayer>();
  player->script = {{5, [&] { return Mouse(true, from); }}};
  for (int i = 1; i <= 10; ++i)
    player->script.push_back({5 + i, [&, i] { return Motion(from + (to - from) * (i / 10.0f)); }});
  player->script.push_back({17, [&] { return Mouse(false, to); }});

  const std::string shot = ArtifactDir() + "/scratch.png";
  std::filesystem::remove(shot);
  DesktopStats stats;
  ASSERT_EQ(Run(*tw, Options(shot, 30), &stats), 0);
  EXPECT_GT(card->progress(), 0.05f) << "the drag did not reach the scratch card";
  const desktop::Picture p = Load(shot);
  ASSERT_EQ(p.width, 1280);
  auto at = [&](int x, int y) { return &p.rgba[(static_cast<std::size_t>(y) * p.width + x) * 4]; };
  const std::uint8_t* erased = at(460, 360);
  EXPECT_GT(erased[1], erased[0] + 80) << "the seal does not show where the finger scratched";
  const std::uint8_t* covered = at(900, 360);
  EXPECT_NEAR(covered[0], covered[1], 8) << "the untouched part of the layer is not grey";
  EXPECT_GT(covered[0], 150);

  int reddish = 0;
  for (int y = 20; y < 80; ++y)
    for (int x = 20; x < 420; ++x) reddish += at(x, y)[0] > 180 && at(x, y)[1] < 90 ? 1 : 0;
  EXPECT_GT(reddish, 200) << "the label was not drawn";
}

}  // namespace

// Every model of the look table side by side in daylight, with a posed crowd and the particle
// kinds: the picture the model library is judged by (artifacts/models.png).
TEST_F(DesktopSmoke, ModelGalleryDrawsEveryModel) {
  test::TestWorld tw;
  World& w = *tw;
  GameObject* cam = w.CreateGameObject("Main Camera");
  cam->tag = "MainCamera";
  const char* view = std::getenv("KW_GALLERY_VIEW");
  cam->transform().SetPosition(view && *view == 'c' ? Vec3(-2, 2.6f, -6) : Vec3(0, 14, -22));
  cam->transform().LookAt(view && *view == 'c' ? Vec3(-2, 0.8f, 1) : Vec3(0, 0, 8));
  cam->AddComponent<Camera>();
  GameObject* sun = w.CreateGameObject("Sun");
  sun->transform().SetEulerAngles({50, -30, 0});
  sun->AddComponent<Light>()->intensity = 1.0f;
  test::AddMesh(w, "Ground", PrimitiveType::Plane, {0, 0, 20}, {8, 1, 8}, {0.75f, 0.78f, 0.72f, 1});
  const auto names = desktop::ModelLibrary::Shipped().Names();
  const Color paints[] = {{0.84f, 0.27f, 0.25f, 1}, {0.23f, 0.48f, 0.84f, 1}, {0.95f, 0.79f, 0.3f, 1},
                          {0.3f, 0.69f, 0.31f, 1}};
  int i = 0, c = 0;
  for (const std::string& name : names) {
    GameObject* go = w.CreateGameObject(name);
    auto* m = go->AddComponent<ModelRenderer>();
    m->model = name;
    const bool big = name.rfind("scenery.", 0) == 0;
    const bool car = name.rfind("car.", 0) == 0 && name.find("part") == std::string::npos;
    m->primary = name.find("police") != std::string::npos ? Color{0.96f, 0.96f, 0.97f, 1} : paints[i % 4];
    m->secondary = name.find("police") != std::string::npos ? Color{0.1f, 0.16f, 0.4f, 1} : Color{0.2f, 0.25f, 0.35f, 1};
    m->sirenOn = true;
    m->variant = i;
    if (car) {
      go->transform().SetPosition({-16.0f + 5.0f * static_cast<float>(c % 7), 0, static_cast<float>(c / 7) * 6.0f});
      go->transform().SetEulerAngles({0, 60, 0});
      ++c;
    } else if (big) {
      go->transform().SetPosition({-30.0f + 7.0f * static_cast<float>(i % 9), 0, 40.0f + 14.0f * static_cast<float>(i % 2)});
      go->transform().SetLocalScale(Vec3(name.find("mesa") != std::string::npos ? 0.1f : 0.4f));
    } else {
      go->transform().SetPosition({-14.0f + 1.4f * static_cast<float>(i % 20), 0, 14.0f + (i % 3)});
      go->transform().SetLocalScale(Vec3(name.rfind("person.", 0) == 0 ? 1.0f : 2.5f));
      go->transform().SetEulerAngles({0, 180, 0});
    }
    ++i;
  }
  for (int p = 0; p < 8; ++p) {
    GameObject* go = w.CreateGameObject("Pose");
    go->transform().SetPosition({-4.0f + 1.2f * static_cast<float>(p), 0, 10});
    go->transform().SetEulerAngles({0, 200, 0});
    auto* m = go->AddComponent<ModelRenderer>();
    m->model = p % 2 ? "person.driver" : "person.officer";
    m->pose = static_cast<FigurePose>(p);
    m->poseTime = 0.3f;
    m->primary = paints[p % 4];
    m->variant = p * 3;
  }
  for (int k = 0; k < 7; ++k) {
    GameObject* go = w.CreateGameObject("Effect");
    go->transform().SetPosition({-10.0f + 3.0f * static_cast<float>(k), 1, 20});
    auto* e = go->AddComponent<ParticleEffect>();
    e->kind = static_cast<ParticleKind>(k);
    e->loop = true;
    e->duration = 1.5f;
    e->size = 2.0f;
  }
  const std::string shot = ArtifactDir() + "/models.png";
  std::filesystem::remove(shot);
  DesktopStats stats;
  ASSERT_EQ(Run(w, Options(shot, 40), &stats), 0);
  EXPECT_EQ(stats.glErrors, 0);
  ASSERT_TRUE(stats.screenshotWritten);
  ExpectDrawnPicture(Load(shot), "model gallery");
}
