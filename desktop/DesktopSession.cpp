/*
 * Runs a world in a window one step at a time, tying the renderer, input, audio and ImGui layers
 * together. Open builds the window first, because the GL objects need its context, and then hooks
 * Draw into the world as its render callback. Step polls events, runs the world's frame, during
 * which Draw paints, and presents the result; once an error is set, StepError shows the card
 * instead. Impl holds what they share: the steps request a screenshot and the drawing writes it,
 * and Draw hands its time to Step through renderSeconds.
 */
#include "desktop/DesktopSession.h"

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
#include "desktop/ErrorScreen.h"
#include "desktop/FontBank.h"
#include "desktop/GlApi.h"
#include "desktop/InputBridge.h"
#include "desktop/MaterialTable.h"
#include "desktop/Picture.h"
#include "desktop/PostEffectLayer.h"
#include "desktop/PostEffectTable.h"
#include "desktop/SceneRenderer.h"
#include "desktop/SpriteTable.h"
#include "desktop/UiDrawer.h"
#include "desktop/WindowStateFile.h"
#include "desktop/WorldTextRenderer.h"
#include "desktop/models/ModelLibrary.h"
#include "engine_api/Application.h"
#include "engine_api/Audio.h"
#include "engine_api/Debug.h"
#include "engine_api/UI.h"
#include "engine_api/World.h"
#include "engine_api/services/AdScreen.h"
#include "engine_api/services/Services.h"
#include "imgui.h"

namespace kw::desktop {
namespace {

using Steady = std::chrono::steady_clock;

double Seconds(Steady::duration d) { return std::chrono::duration<double>(d).count(); }

// Names the file by local time to the second. With an empty directory the bare name is returned,
// so the file lands in the current directory.
std::string ScreenshotName(const std::string& dir) {
  char stamp[64];
  const std::time_t now = std::time(nullptr);
  std::strftime(stamp, sizeof stamp, "kerbwatch-%Y%m%d-%H%M%S.png", std::localtime(&now));
  return dir.empty() ? std::string(stamp) : dir + "/" + stamp;
}

// Everything that lives while the window is open, torn down in reverse order (GL objects
// before the context, the context before the window).
struct Frontend {
  // Declared first so that it is destroyed last: members go in reverse order, after the
  // destructor's body, and the GL context must outlive what was made in it.
  DesktopWindow window;
  ImGuiContext* imgui = nullptr;
  bool imguiGl = false;
  FontBank fonts;
  std::unique_ptr<SceneRenderer> scene;
  std::unique_ptr<WorldTextRenderer> texts;
  std::unique_ptr<UiDrawer> ui;
  std::unique_ptr<AdOverlay> ad;
  std::unique_ptr<DebugOverlay> overlay;
  AudioOutput audio;
  InputBridge input;

  ~Frontend() {
    audio.Close();
    texts.reset();
    scene.reset();
    // The GL backend keeps its state in the ImGui context, so it shuts down before that context is
    // destroyed, and only if its start succeeded.
    if (imguiGl) ImGui_ImplOpenGL3_Shutdown();
    if (imgui) ImGui::DestroyContext(imgui);
  }
};

}  // namespace

// Keeps a reference to the world, which must therefore outlive the session, but its own copy of
// the options.
struct DesktopSession::Impl {
  Impl(World& w, const DesktopOptions& o) : world(w), options(o) {}
  World& world;
  DesktopOptions options;
  Frontend fe;
  DesktopStats stats;
  // Set at the very end of Open. Until then Step returns false and the session's destructor has
  // nothing to unhook or save.
  bool open = false;
  // The setting last given to the window; Step compares the game's switch with it to notice a
  // change.
  bool vsyncApplied = false;
  // A request for a picture at shotPath, served by WriteWantedShot once the frame is drawn.
  bool wantShot = false;
  std::string shotPath;
  bool lastFrame = false;
  bool inStep = false;  // the frame is Step's, which presents it
  double renderSeconds = 0;
  int width = 1, height = 1;
  // The first two sums run for the whole session and give the means; the others start again after
  // each logged second.
  double sumFrame = 0, sumRender = 0, secondSum = 0, secondWorst = 0;
  long long secondFrames = 0;
  Steady::time_point secondStart, previous;

  // Set once the game cannot go on: the window shows the reason until the player quits.
  std::unique_ptr<ErrorScreen> error;
  int failure = 0;  // the window's own reason to stop (3: the look tables), 0 for none

  std::shared_ptr<AdScreen> adScreen() const { return world.services().adScreen; }
  void Draw();
  void WriteWantedShot();
  bool StepError();
  void MeasureSize();
};

DesktopSession::DesktopSession(World& world, const DesktopOptions& options)
    : impl_(std::make_unique<Impl>(world, options)) {}

DesktopSession::~DesktopSession() {
  if (!impl_->open) return;
  // The callback holds a reference to Impl, so the world must drop it before Impl is freed.
  impl_->world.SetRenderCallback({});
  if (!impl_->options.windowStatePath.empty()) {
    WindowState state;
    int x = 0, y = 0;
    // Even in full screen this gives the windowed size and corner, so leaving full screen in a
    // later run has a sensible window to return to.
    impl_->fe.window.WindowedGeometry(x, y, state.width, state.height);
    state.x = x;
    state.y = y;
    state.fullscreen = impl_->fe.window.fullscreen();
    WindowStateFile(impl_->options.windowStatePath).Write(state);
  }
}

int DesktopSession::Open() {
  Impl& s = *impl_;
  Frontend& fe = s.fe;
  s.world.MakeCurrent();
  WindowConfig wc;
  wc.width = s.options.width;
  wc.height = s.options.height;
  wc.fullscreen = s.options.fullscreen;
  // The settings panel's switch, where the run asks for vsync at all (scripts and benchmarks
  // do not).
  s.vsyncApplied = s.options.vsync && Application::vSync();
  wc.vsync = s.vsyncApplied;
  wc.frameCap = s.options.frameCap;
  wc.hidden = s.options.hiddenWindow;
  wc.title = s.options.title;
  if (const auto remembered = WindowStateFile(s.options.windowStatePath).Read()) {
    // The corner is taken only together with the remembered size. A size asked for outright
    // therefore opens centred, while full screen is decided separately below.
    if (!s.options.sizeChosen) {
      wc.width = remembered->width;
      wc.height = remembered->height;
      wc.x = remembered->x;
      wc.y = remembered->y;
    }
    if (!s.options.fullscreenChosen) wc.fullscreen = remembered->fullscreen;
  }
  if (!fe.window.Open(wc)) {
    Debug::LogError(fe.window.error());
    return 2;
  }
  fe.imgui = ImGui::CreateContext();
  ImGuiIO& io = ImGui::GetIO();
  // Null names stop ImGui from writing its settings and log files into the current directory.
  io.IniFilename = nullptr;
  io.LogFilename = nullptr;
  fe.fonts.Load();
  if (!fe.fonts.warning().empty()) Debug::LogWarning(fe.fonts.warning());
  fe.imguiGl = ImGui_ImplOpenGL3_Init("#version 330 core");
  if (fe.imguiGl) fe.fonts.UploadAtlas();
  fe.scene = std::make_unique<SceneRenderer>();
  fe.texts = std::make_unique<WorldTextRenderer>(fe.fonts);
  // Needs the context the window has just made current. The result can be null, which the call
  // below turns into an empty name.
  const char* driver = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  RenderQuality quality =
      RenderQuality::ForDriver(driver ? driver : "", s.options.shadows, s.options.antialiasSamples,
                               s.options.lampPools);
  quality.mergeScenery = s.options.mergeScenery;
  // A damaged or missing look table stops the game with the entry it names, before any scene
  // draws: the window shows it until the player quits (the error card needs no table).
  // The model table first: the sprite table's car pictures are checked against it.
  for (const std::string* err :
       {&ModelLibrary::Shipped().error(), &SpriteTable::Shipped().error(),
        &MaterialTable::Shipped().error(), &PostEffectTable::Shipped().error()})
    if (!err->empty() && s.failure == 0) {
      Debug::LogError("The look tables could not load: " + *err);
      // Only the first table error is kept. Open still goes on and returns 0, so that the window
      // can show the card; RunDesktop picks up the 3 from failure() afterwards.
      s.failure = 3;
      ShowError("The look tables could not load: " + *err);
    }
  // With a failed table the scene and text renderers are left unstarted. That holds because the
  // error set above sends each Step to StepError, which draws with ImGui alone.
  if (!fe.imguiGl || (s.failure == 0 && (!fe.scene->Init(quality) || !fe.texts->Init()))) {
    Debug::LogError("The renderer could not start: " +
                    (fe.scene->error().empty() ? fe.texts->error() : fe.scene->error()));
    return 3;
  }
  if (!fe.scene->note().empty()) Debug::LogWarning(fe.scene->note());
  if (s.failure == 0)
    Debug::Log(std::string("Drawing with ") + (driver ? driver : "an unnamed driver") + ": sun shadows " +
             (fe.scene->quality().shadows ? "on" : "off") + ", anti-aliasing " +
             (fe.scene->quality().msaaSamples > 1 ? std::to_string(fe.scene->quality().msaaSamples) + "x" : "off") +
             ", night lamps " + (fe.scene->quality().lampPools ? "as pools" : "per pixel") +
             " (--shadows, --msaa, --lamps)");
  fe.ui = std::make_unique<UiDrawer>(fe.fonts);
  fe.ad = std::make_unique<AdOverlay>(fe.fonts);
  fe.overlay = std::make_unique<DebugOverlay>(fe.fonts);
  fe.overlay->visible = s.options.debugOverlay;

  // A missing audio device is only a warning; the game runs on without sound.
  if (!fe.audio.Open(AudioSystem::Of(s.world))) Debug::LogWarning("No sound: " + fe.audio.note());
  else if (!fe.audio.note().empty()) Debug::Log(fe.audio.note());

  fe.input.gamepads().Start();
  EventSystem::Of(s.world);
  // Held to at least one pixel, so a window with no drawable area cannot give a zero size to the
  // code that draws or scales by it.
  s.width = std::max(1, fe.window.pixelWidth());
  s.height = std::max(1, fe.window.pixelHeight());
  // Phase 9 of the world's frame, so routines waiting for the end of the frame see it drawn.
  s.world.SetRenderCallback([&s] { s.Draw(); });
  s.open = true;
  s.secondStart = s.previous = Steady::now();
  return 0;
}

// Called back from inside the world's frame. The 3D scene goes first, ImGui's layers are laid over
// it, and the picture is read back last, so a screenshot holds everything the player sees.
void DesktopSession::Impl::Draw() {
  const auto t0 = Steady::now();
  ImGuiIO& io = ImGui::GetIO();
  fe.scene->Render(world, width, height, fe.texts.get());
  ImGui_ImplOpenGL3_NewFrame();
  io.DisplaySize = ImVec2(static_cast<float>(width), static_cast<float>(height));
  io.DisplayFramebufferScale = ImVec2(1, 1);
  // ImGui requires a time step above zero, so it gets a fixed one whatever the real frame time.
  io.DeltaTime = 1.0f / 60.0f;
  ImGui::NewFrame();
  // The scene's UI tree, then the frontend's own layers over it.
  PostEffectLayer::Draw(world, *ImGui::GetBackgroundDrawList(), static_cast<float>(width),
                        static_cast<float>(height));
  fe.ui->Draw(world, *ImGui::GetBackgroundDrawList());
  // The foreground list is painted after the background one, and within it later calls cover
  // earlier ones: banner, focus ring, ad, then the debug overlay on top.
  ImDrawList& top = *ImGui::GetForegroundDrawList();
  fe.ad->DrawBanner(top, adScreen(), static_cast<float>(width), static_cast<float>(height));
  fe.input.focusRing().Draw(top, Seconds(t0.time_since_epoch()));
  fe.ad->Draw(top, adScreen(), static_cast<float>(width), static_cast<float>(height));
  fe.overlay->Draw(top, world, fe.scene->stats());
  ImGui::Render();
  glViewport(0, 0, width, height);
  ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
  // Every error is counted but only the first is logged, as a fault repeated each frame would
  // flood the console.
  if (const int errors = DrainGlErrors()) {
    if (stats.glErrors == 0) Debug::LogError("OpenGL reported an error while drawing");
    stats.glErrors += errors;
  }
  // Must come before the swap, after which the back buffer's contents are undefined.
  WriteWantedShot();
  // A frame run outside Step (a script in the window) is never presented: finish it here, or
  // a software driver keeps every queued frame and the process grows without end.
  if (!inStep) glFinish();
  stats.meshesDrawn = fe.scene->stats().meshesDrawn;
  stats.drawCalls = fe.scene->stats().drawCalls;
  stats.triangles = fe.scene->stats().triangles;
  stats.mergedGroups = fe.scene->stats().mergedGroups;
  stats.shadowCasters = fe.scene->stats().shadowCasters;
  renderSeconds = Seconds(Steady::now() - t0);
}

void DesktopSession::Impl::WriteWantedShot() {
  if (!wantShot) return;
  const Picture pic = Picture::ReadFramebuffer(width, height);
  if (pic.WritePng(shotPath)) {
    // A warning so an F12 shot reaches the terminal: the player wants to know where it went.
    if (shotPath == options.screenshotPath) Debug::Log("Screenshot written to " + shotPath);
    else Debug::LogWarning("Screenshot written to " + shotPath);
    // Only the picture asked for in the options counts here; without it RunDesktop returns 4. An
    // F12 shot leaves the flag alone.
    if (shotPath == options.screenshotPath) stats.screenshotWritten = true;
  } else {
    Debug::LogError("Screenshot could not be written to " + shotPath);
  }
  // Cleared after a failed write too, so a bad path is reported once and not on each following
  // frame.
  wantShot = false;
}

// Nothing clears the error again, so from the next Step on the world's frames stop and only the
// card is shown.
void DesktopSession::ShowError(const std::string& message) {
  impl_->error = std::make_unique<ErrorScreen>(impl_->fe.fonts, message);
}

int DesktopSession::failure() const { return impl_->failure; }

// SDL gives mouse positions in window units while drawing is in pixels. On a high-density display
// a window 1280 units wide may have 2560 pixels, which makes the scale 2.
void DesktopSession::Impl::MeasureSize() {
  int winW = 1, winH = 1;
  SDL_GetWindowSize(fe.window.sdl(), &winW, &winH);
  width = std::max(1, fe.window.pixelWidth());
  height = std::max(1, fe.window.pixelHeight());
  fe.input.SetPixelScale(static_cast<float>(width) / std::max(1, winW),
                         static_cast<float>(height) / std::max(1, winH));
}

// A frame of the error screen: no world frame, only the card, until the player quits (or the
// counted frames of an automated run are done).
bool DesktopSession::Impl::StepError() {
  MeasureSize();
  const float w = static_cast<float>(width), h = static_cast<float>(height);
  int winW = 1, winH = 1;
  SDL_GetWindowSize(fe.window.sdl(), &winW, &winH);
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    if (e.type == SDL_KEYDOWN && e.key.keysym.sym == SDLK_F12) {
      wantShot = true;
      shotPath = ScreenshotName(options.screenshotDir);
    }
    error->HandleEvent(e, w, h, w / std::max(1, winW), h / std::max(1, winH));
  }
  // Settled after the events but before drawing, so that the last frame can still be written as
  // the screenshot.
  const bool finalCount = options.frames > 0 && stats.frames + 1 >= options.frames;
  const bool last = finalCount || error->done();
  if (last && !options.screenshotPath.empty()) {
    wantShot = true;
    shotPath = options.screenshotPath;
  }
  ImGui_ImplOpenGL3_NewFrame();
  ImGuiIO& io = ImGui::GetIO();
  io.DisplaySize = ImVec2(w, h);
  io.DisplayFramebufferScale = ImVec2(1, 1);
  io.DeltaTime = 1.0f / 60.0f;
  ImGui::NewFrame();
  error->Draw(*ImGui::GetBackgroundDrawList(), w, h);
  ImGui::Render();
  glViewport(0, 0, width, height);
  glClearColor(0, 0, 0, 1);
  // ImGui::Render only builds the draw lists, so clearing here is in time. No scene is rendered on
  // this path to cover the previous picture.
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
  WriteWantedShot();
  fe.window.Present();
  ++stats.frames;
  return !last;
}

bool DesktopSession::Step() {
  Impl& s = *impl_;
  if (!s.open) return false;
  Frontend& fe = s.fe;
  // A scene that could not be built has stopped the game: its reason goes on screen.
  if (!s.error && !Application::fatalError().empty()) ShowError(Application::fatalError());
  if (s.error) return s.StepError();
  FrontendActions actions;
  // Must precede the polling below, which sets this frame's click and press flags afresh.
  fe.input.ClearFrameFlags();
  s.MeasureSize();
  // The ad's block and the banner's area are set before the events are read, so this frame's
  // clicks are judged by the layout at this size.
  fe.input.SetPointerBlocked(fe.ad->Showing(s.adScreen()));
  fe.input.SetPointerCatcher(AdOverlay::BannerArea(s.adScreen(), static_cast<float>(s.width),
                                                   static_cast<float>(s.height)));
  SDL_Event e;
  while (SDL_PollEvent(&e)) fe.input.HandleEvent(s.world, e, actions);
  if (fe.input.pressedCatcherThisFrame() && s.adScreen()) s.adScreen()->ClickBanner();
  // In the background the game stands still: no frame, no time, until focus returns (the
  // pause notification has gone out with the focus loss). The time scale the game manages is
  // left alone.
  if (!fe.input.focused() && !actions.quit && !Application::quitRequested()) {
    if (s.options.clock) s.options.clock->Hold(true);
    ++s.stats.backgroundWaits;
    // With a null event SDL leaves what arrived in the queue for the next Step to read. The wait
    // ends early on an event, otherwise after 100 ms, and no frame is counted.
    SDL_WaitEventTimeout(nullptr, 100);
    return true;
  }
  if (s.options.clock) s.options.clock->Hold(false);
  if (fe.input.pointerBlocked() && fe.input.clickedThisFrame())
    fe.ad->Click(s.adScreen(), fe.input.mousePosition(), static_cast<float>(s.width),
                 static_cast<float>(s.height));
  if (actions.closeAd) AdOverlay::PressClose(s.adScreen());
  if (actions.toggleFullscreen) fe.window.ToggleFullscreen();
  // The swap interval is touched only when the setting changes. A run that did not ask for vsync
  // stays without it whatever the game's switch says.
  if (const bool vsync = s.options.vsync && Application::vSync(); vsync != s.vsyncApplied) {
    fe.window.SetVSync(vsync);
    s.vsyncApplied = vsync;
    Debug::Log(vsync ? "Vsync on" : "Vsync off");
  }
  if (actions.toggleOverlay) fe.overlay->visible = !fe.overlay->visible;
  if (actions.screenshot) {
    s.wantShot = true;
    s.shotPath = ScreenshotName(s.options.screenshotDir);
  }
  // Quitting still runs this frame to its end, which gives the exit screenshot something to
  // capture.
  if (actions.quit || Application::quitRequested()) s.lastFrame = true;
  // The count rises only after presenting, hence the added one: with frames at 3, the step that
  // starts with 2 done is the last. The default of -1 never matches.
  const bool finalCount = s.options.frames > 0 && s.stats.frames + 1 >= s.options.frames;
  if ((finalCount || s.lastFrame) && !s.options.screenshotPath.empty()) {
    s.wantShot = true;
    s.shotPath = s.options.screenshotPath;
  }

  // Set before the world's frame, so game code sees the size that Draw will use.
  Screen::SetSize(s.width, s.height);
  fe.input.BeforeFrame(s.world);
  // Draw fills this in during the frame; a frame in which it does not run counts as zero drawing
  // time.
  s.renderSeconds = 0;
  // Tells Draw that a present follows, so it can skip its glFinish.
  s.inStep = true;
  s.world.Frame();
  s.inStep = false;
  fe.window.Present();

  // Measured from one present to the next, so events, the world's frame, the swap and any pacing
  // wait are all included.
  const auto now = Steady::now();
  const double frame = Seconds(now - s.previous);
  s.previous = now;
  ++s.stats.frames;
  s.sumFrame += frame;
  s.sumRender += s.renderSeconds;
  s.stats.worstFrameMs = std::max(s.stats.worstFrameMs, frame * 1000.0);
  fe.overlay->AddFrame(frame, s.renderSeconds);
  s.secondSum += frame;
  s.secondWorst = std::max(s.secondWorst, frame);
  ++s.secondFrames;
  // The frame counter was raised just above, so the mean never divides by zero: 50 frames adding
  // up to 1 s log as 20.00 ms.
  if (s.options.logFrameTimes && Seconds(now - s.secondStart) >= 1.0) {
    char line[160];
    std::snprintf(line, sizeof line, "frame time: mean %.2f ms, worst %.2f ms over %lld frames",
                  s.secondSum / s.secondFrames * 1000.0, s.secondWorst * 1000.0, s.secondFrames);
    Debug::Log(line);
    s.secondStart = now;
    s.secondSum = s.secondWorst = 0;
    s.secondFrames = 0;
  }
  return !(finalCount || s.lastFrame);
}

DesktopStats DesktopSession::stats() const {
  DesktopStats out = impl_->stats;
  // The means are worked out on request from the running sums and stay zero before the first
  // frame.
  if (out.frames > 0) {
    out.meanFrameMs = impl_->sumFrame / out.frames * 1000.0;
    out.meanRenderMs = impl_->sumRender / out.frames * 1000.0;
  }
  return out;
}

}  // namespace kw::desktop
