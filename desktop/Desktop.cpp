#include "desktop/Desktop.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <memory>
#include <string>

#include "backends/imgui_impl_opengl3.h"
#include "desktop/AdOverlay.h"
#include "desktop/AudioOutput.h"
#include "desktop/DebugOverlay.h"
#include "desktop/DesktopWindow.h"
#include "desktop/FontBank.h"
#include "desktop/GlApi.h"
#include "desktop/InputBridge.h"
#include "desktop/Picture.h"
#include "desktop/SceneRenderer.h"
#include "desktop/UiDrawer.h"
#include "desktop/WorldTextRenderer.h"
#include "engine_api/Application.h"
#include "engine_api/Audio.h"
#include "engine_api/Debug.h"
#include "engine_api/UI.h"
#include "engine_api/World.h"
#include "engine_api/services/Services.h"
#include "imgui.h"

namespace kw {
namespace {

using Steady = std::chrono::steady_clock;

double Seconds(Steady::duration d) { return std::chrono::duration<double>(d).count(); }

std::string ScreenshotName(const std::string& dir) {
  char stamp[64];
  const std::time_t now = std::time(nullptr);
  std::strftime(stamp, sizeof stamp, "kerbwatch-%Y%m%d-%H%M%S.png", std::localtime(&now));
  return dir.empty() ? std::string(stamp) : dir + "/" + stamp;
}

// Everything that lives while the window is open, torn down in reverse order (GL objects
// before the context, the context before the window).
struct Frontend {
  desktop::DesktopWindow window;
  ImGuiContext* imgui = nullptr;
  bool imguiGl = false;
  desktop::FontBank fonts;
  std::unique_ptr<desktop::SceneRenderer> scene;
  std::unique_ptr<desktop::WorldTextRenderer> texts;
  std::unique_ptr<desktop::UiDrawer> ui;
  std::unique_ptr<desktop::AdOverlay> ad;
  std::unique_ptr<desktop::DebugOverlay> overlay;
  desktop::AudioOutput audio;
  desktop::InputBridge input;

  ~Frontend() {
    audio.Close();
    texts.reset();
    scene.reset();
    if (imguiGl) ImGui_ImplOpenGL3_Shutdown();
    if (imgui) ImGui::DestroyContext(imgui);
  }
};

}  // namespace

int RunDesktop(World& world, const DesktopOptions& options) {
  return RunDesktop(world, options, nullptr);
}

int RunDesktop(World& world, const DesktopOptions& options, DesktopStats* statsOut) {
  world.MakeCurrent();
  DesktopStats stats;
  Frontend fe;
  desktop::WindowConfig wc;
  wc.width = options.width;
  wc.height = options.height;
  wc.fullscreen = options.fullscreen;
  wc.vsync = options.vsync;
  wc.frameCap = options.frameCap;
  wc.hidden = options.hiddenWindow;
  wc.title = options.title;
  if (!fe.window.Open(wc)) {
    Debug::LogError(fe.window.error());
    if (statsOut) *statsOut = stats;
    return 2;
  }

  fe.imgui = ImGui::CreateContext();
  ImGuiIO& io = ImGui::GetIO();
  io.IniFilename = nullptr;
  io.LogFilename = nullptr;
  fe.fonts.Load();
  if (!fe.fonts.warning().empty()) Debug::LogWarning(fe.fonts.warning());
  fe.imguiGl = ImGui_ImplOpenGL3_Init("#version 330 core");
  fe.scene = std::make_unique<desktop::SceneRenderer>();
  fe.texts = std::make_unique<desktop::WorldTextRenderer>(fe.fonts);
  if (!fe.imguiGl || !fe.scene->Init() || !fe.texts->Init()) {
    Debug::LogError("The renderer could not start: " +
                    (fe.scene->error().empty() ? fe.texts->error() : fe.scene->error()));
    if (statsOut) *statsOut = stats;
    return 3;
  }
  fe.ui = std::make_unique<desktop::UiDrawer>(fe.fonts);
  fe.ad = std::make_unique<desktop::AdOverlay>(fe.fonts);
  fe.overlay = std::make_unique<desktop::DebugOverlay>(fe.fonts);
  fe.overlay->visible = options.debugOverlay;

  if (!fe.audio.Open(AudioSystem::Of(world))) Debug::LogWarning("No sound: " + fe.audio.note());
  else if (!fe.audio.note().empty()) Debug::Log(fe.audio.note());

  EventSystem::Of(world);
  const auto adScreen = [&world]() { return world.services().adScreen; };

  bool wantShot = false;
  std::string shotPath;
  bool lastFrame = false;
  double renderSeconds = 0;
  int width = fe.window.pixelWidth(), height = fe.window.pixelHeight();

  // Phase 9 of the world's frame: the scene, then the UI tree, then the frontend's own layers.
  world.SetRenderCallback([&]() {
    const auto t0 = Steady::now();
    fe.scene->Render(world, width, height, fe.texts.get());
    ImGui_ImplOpenGL3_NewFrame();
    io.DisplaySize = ImVec2(static_cast<float>(width), static_cast<float>(height));
    io.DisplayFramebufferScale = ImVec2(1, 1);
    io.DeltaTime = 1.0f / 60.0f;
    ImGui::NewFrame();
    fe.ui->Draw(world, *ImGui::GetBackgroundDrawList());
    ImDrawList& top = *ImGui::GetForegroundDrawList();
    fe.ad->Draw(top, adScreen(), static_cast<float>(width), static_cast<float>(height));
    fe.overlay->Draw(top, world, fe.scene->stats());
    ImGui::Render();
    glViewport(0, 0, width, height);
    ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
    if (const int errors = desktop::DrainGlErrors()) {
      if (stats.glErrors == 0) Debug::LogError("OpenGL reported an error while drawing");
      stats.glErrors += errors;
    }
    if (wantShot) {
      const desktop::Picture pic = desktop::Picture::ReadFramebuffer(width, height);
      if (pic.WritePng(shotPath)) {
        Debug::Log("Screenshot written to " + shotPath);
        if (shotPath == options.screenshotPath) stats.screenshotWritten = true;
      } else {
        Debug::LogError("Screenshot could not be written to " + shotPath);
      }
      wantShot = false;
    }
    renderSeconds = Seconds(Steady::now() - t0);
  });

  double sumFrame = 0, sumRender = 0, secondSum = 0, secondWorst = 0;
  long long secondFrames = 0;
  auto secondStart = Steady::now();
  auto previous = Steady::now();
  int result = 0;
  while (true) {
    desktop::FrontendActions actions;
    fe.input.ClearFrameFlags();
    int winW = 1, winH = 1;
    SDL_GetWindowSize(fe.window.sdl(), &winW, &winH);
    winW = std::max(1, winW);
    winH = std::max(1, winH);
    width = std::max(1, fe.window.pixelWidth());
    height = std::max(1, fe.window.pixelHeight());
    fe.input.SetPixelScale(static_cast<float>(width) / winW, static_cast<float>(height) / winH);
    fe.input.SetPointerBlocked(fe.ad->Showing(adScreen()));
    SDL_Event e;
    while (SDL_PollEvent(&e)) fe.input.HandleEvent(world, e, actions);
    if (fe.input.pointerBlocked() && fe.input.clickedThisFrame())
      fe.ad->Click(adScreen(), fe.input.mousePosition(), static_cast<float>(width),
                   static_cast<float>(height));
    if (actions.toggleFullscreen) fe.window.ToggleFullscreen();
    if (actions.toggleOverlay) fe.overlay->visible = !fe.overlay->visible;
    if (actions.screenshot) {
      wantShot = true;
      shotPath = ScreenshotName(options.screenshotDir);
    }
    if (actions.quit || Application::quitRequested()) lastFrame = true;
    const bool finalCount = options.frames > 0 && stats.frames + 1 >= options.frames;
    if ((finalCount || lastFrame) && !options.screenshotPath.empty()) {
      wantShot = true;
      shotPath = options.screenshotPath;
    }

    Screen::SetSize(width, height);
    fe.input.BeforeFrame(world);
    renderSeconds = 0;
    world.Frame();
    fe.window.Present();

    const auto now = Steady::now();
    const double frame = Seconds(now - previous);
    previous = now;
    ++stats.frames;
    sumFrame += frame;
    sumRender += renderSeconds;
    stats.worstFrameMs = std::max(stats.worstFrameMs, frame * 1000.0);
    fe.overlay->AddFrame(frame, renderSeconds);
    secondSum += frame;
    secondWorst = std::max(secondWorst, frame);
    ++secondFrames;
    if (options.logFrameTimes && Seconds(now - secondStart) >= 1.0) {
      char line[160];
      std::snprintf(line, sizeof line, "frame time: mean %.2f ms, worst %.2f ms over %lld frames",
                    secondSum / secondFrames * 1000.0, secondWorst * 1000.0, secondFrames);
      Debug::Log(line);
      secondStart = now;
      secondSum = secondWorst = 0;
      secondFrames = 0;
    }
    if (finalCount || lastFrame) break;
  }
  world.SetRenderCallback({});

  if (stats.frames > 0) {
    stats.meanFrameMs = sumFrame / stats.frames * 1000.0;
    stats.meanRenderMs = sumRender / stats.frames * 1000.0;
  }
  if (!options.screenshotPath.empty() && !stats.screenshotWritten) result = 4;
  if (statsOut) *statsOut = stats;
  return result;
}

}  // namespace kw
