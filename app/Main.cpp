// kerbwatch: the game. In a window where there is one; with --headless on a virtual clock, driven
// by a frame count, an automation script or the bot.
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <string>
#include <thread>

#include "app/AppStore.h"
#include "app/CommandLine.h"
#include "app/LogSinks.h"
#include "engine/SqliteStore.h"
#include "engine/automation/AutomationSession.h"
#include "engine_api/Application.h"
#include "engine_api/Clock.h"
#include "engine_api/EngineLayers.h"
#include "engine_api/PlayerPrefs.h"
#include "engine_api/SceneManager.h"
#include "engine_api/Time.h"
#include "engine_api/World.h"
#include "scenes/GameAssets.h"
#include "scenes/GameScenes.h"
#include "scenes/hud/DamagedStoreNotice.h"
#include "scenes/DeveloperOverlays.h"
#include "scenes/LevelCatalogue.h"

#include "bot/Bot.h"
#include "platform/PlatformOptions.h"
#include "platform/ServiceCommands.h"
// The window exists only in builds with the desktop frontend (KW_DESKTOP); headless builds run
// the same game without it.
#if defined(KW_HAVE_DESKTOP)
#include "desktop/Desktop.h"
#include "desktop/DesktopSession.h"
#include "desktop/Picture.h"
#include "desktop/PicturesFolder.h"
#include "desktop/WindowStateFile.h"
#define KW_WITH_WINDOW 1
#endif

namespace {

// Runs frames headless until the count is reached or the game quits. Without a count the game
// runs at the virtual clock's pace until it quits.
int RunHeadless(kw::World& world, const AppOptions& o) {
  const auto frameTime = std::chrono::duration<double>(1.0 / o.fps);
  for (long long i = 0; o.frames < 0 || i < o.frames; ++i) {
    if (kw::Application::quitRequested()) break;
    const auto begin = std::chrono::steady_clock::now();
    world.Frame();
    if (o.frames < 0) std::this_thread::sleep_until(begin + frameTime);
  }
  return 0;
}

int RunScript(kw::World& world, const AppOptions& o) {
  kw::automation::CommandRegistry commands = kw::automation::MakeDefaultCommands();
  AddServiceCommands(commands);
#ifdef KW_WITH_WINDOW
  // The script's frames run on the virtual clock as headless, but each one is drawn into the
  // window, so the last drawn frame can be read back and written as a picture.
  std::unique_ptr<kw::desktop::DesktopSession> window;
  if (o.window) {
    kw::DesktopOptions d;
    d.width = o.width;
    d.height = o.height;
    d.vsync = false;
    d.frameCap = 0;
    d.shadows = o.shadows;
    d.antialiasSamples = o.msaa;
    d.lampPools = o.lamps;
    window = std::make_unique<kw::desktop::DesktopSession>(world, d);
    if (const int rc = window->Open()) return rc;
    kw::Screen::SetSize(o.width, o.height);
    commands.Add("screenshot", "window: write the last drawn frame as a PNG to `path`",
                 [&o](kw::automation::CommandContext&, const nlohmann::json& request) {
                   const std::string path = kw::automation::StringArg(request, "path");
                   const auto shot = kw::desktop::Picture::ReadFramebuffer(o.width, o.height);
                   if (!shot.WritePng(path))
                     throw kw::automation::CommandError("cannot write " + path);
                   return nlohmann::json{{"path", path}};
                 });
  }
#endif
  kw::automation::AutomationSession session(world, commands);
  if (o.script == "-") {
    session.Run(std::cin, std::cout);
    return 0;
  }
  std::ifstream in(o.script);
  if (!in) {
    std::cerr << "kerbwatch: cannot read the script " << o.script << "\n";
    return 2;
  }
  session.Run(in, std::cout);
  return 0;
}

#ifdef KW_WITH_WINDOW
kw::DesktopOptions WindowOptions(const AppOptions& o) {
  kw::DesktopOptions d;
  d.width = o.width;
  d.height = o.height;
  d.frames = o.frames;
  d.screenshotPath = o.screenshot;
  d.shadows = o.shadows;
  d.antialiasSamples = o.msaa;
  d.lampPools = o.lamps;
  d.fullscreen = o.fullscreen;
  d.fullscreenChosen = o.fullscreen || o.windowed;
  d.sizeChosen = o.sizeGiven;
  // Only a player's own session is remembered: a run of counted frames or with a screenshot
  // file is automation and must open the same way every time.
  if (o.frames < 0 && o.screenshot.empty())
    d.windowStatePath = kw::desktop::WindowStateFile::DefaultPath();
  return d;
}
#endif

// A failure before the game can start: said on the terminal and, when the game was to open a
// window, in the window too, so a player who started it from the desktop menu sees why. Status 2.
int FailToStart(const AppOptions& o, const std::string& message) {
  std::cerr << "kerbwatch: " << message << "\n";
#ifdef KW_WITH_WINDOW
  if (!o.headless) kw::RunErrorWindow(message, WindowOptions(o));
#endif
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  AppOptions o;
  PlatformOptions platform;
  if (auto status = ParseCommandLine(argc, argv, o, platform, std::cout, std::cerr)) return *status;

  if ((!o.script.empty() && !o.window) || o.bot) o.headless = true;
#ifndef KW_WITH_WINDOW
  o.headless = true;
#endif

#ifdef KW_WITH_WINDOW
  // A window needs a display; the offscreen driver (tests, screenshots) is asked for by name.
  auto set = [](const char* name) {
    const char* v = std::getenv(name);
    return v && *v;
  };
  if (!o.headless && !set("DISPLAY") && !set("WAYLAND_DISPLAY") && !set("SDL_VIDEODRIVER")) {
    std::cerr << "kerbwatch: there is no display to open the window on (DISPLAY and "
                 "WAYLAND_DISPLAY are not set); run with --headless to play without one, e.g. "
                 "kerbwatch --headless --bot\n";
    return 2;
  }
#endif

  if (!o.assetsDir.empty()) GameAssets::SetDir(o.assetsDir);
  LevelCatalogue catalogue;
  try {
    catalogue = LoadLevelCatalogue(GameAssets::Path("catalogue.json"));
  } catch (const std::exception& e) {
    return FailToStart(o, e.what());
  }

  if (o.dataDir.empty()) o.dataDir = DefaultAppDataDir();
  std::error_code ec;
  std::filesystem::create_directories(o.dataDir, ec);
  if (ec) return FailToStart(o, "cannot create the data folder " + o.dataDir + ": " + ec.message());

  kw::WorldOptions wo;
  wo.seed = o.seed;
  wo.scenes = MakeGameScenes(std::move(catalogue));
  if (o.headless || !o.script.empty()) wo.clock = std::make_shared<kw::VirtualClock>(o.fps);
  else wo.clock = kw::MakeSystemClock();
  const std::shared_ptr<kw::Clock> clock = wo.clock;
  std::string storeError;
  std::shared_ptr<kw::SqliteStore> store = OpenAppStore(o.dataDir, &storeError);
  wo.store = store;
  if (!store) return FailToStart(o, storeError);

  kw::World world(wo);
  world.MakeCurrent();
  world.Statics<DeveloperOverlays>().showFrameTime = o.showFps;
  kw::InstallEngineLayers(world);
  world.AddLogSink(std::make_shared<ConsoleLogSink>(o.verbose ? kw::LogLevel::Info
                                                              : kw::LogLevel::Warning));
  const std::string logPath = o.dataDir + "/kerbwatch.log";
  // The one line a normal run prints: where to look when something goes wrong.
  std::cerr << "kerbwatch: log " << logPath << ", saves in " << o.dataDir << "\n";
  auto fileSink = std::make_shared<FileLogSink>(logPath);
  if (fileSink->Open()) world.AddLogSink(fileSink);
  else std::cerr << "kerbwatch: cannot write the log file in " << o.dataDir << "\n";
  LogStoreOpening(*store);

  if (platform.dataDir.empty()) platform.dataDir = o.dataDir;
  if (platform.seed == 0) platform.seed = o.seed;
  InstallPlatformServices(world, platform);

  world.LoadFirstScene(0);
  // A damaged store set aside at this start is told to the player on screen, not only in the log.
  if (!store->setAsidePath().empty()) ShowDamagedStoreNotice(world, store->setAsidePath());

  int rc = 0;
  if (!o.script.empty()) {
    rc = RunScript(world, o);
  } else if (o.bot) {
    BotOptions bot;
    bot.levels = o.botLevels;
    bot.verbose = o.verbose;
    rc = RunBot(world, bot);
  } else if (o.headless) {
    rc = RunHeadless(world, o);
  } else {
#ifdef KW_WITH_WINDOW
    kw::DesktopOptions d = WindowOptions(o);
    // F12 shots go to the player's pictures folder, else beside the saves; never the folder the
    // game was started from.
    d.screenshotDir = kw::desktop::PicturesFolder::Find(o.dataDir);
    d.clock = clock;
    rc = kw::RunDesktop(world, d);
#endif
  }
  if (const std::string& fatal = kw::Application::fatalError(); !fatal.empty()) {
    std::cerr << "kerbwatch: " << fatal << "\n";
    rc = 2;
  }
  kw::PlayerPrefs::Save();
  if (o.verbose)
    std::cerr << "kerbwatch: ran " << kw::Time::frameCount() << " frames; active scene "
            << kw::SceneManager::GetActiveSceneBuildIndex() << " \""
            << kw::SceneManager::GetActiveSceneName() << "\"\n";
  return rc;
}
