#pragma once
// The game in a window: an SDL2 window with an OpenGL 3.3 core context, the scene and UI drawn
// each frame, the mouse and keyboard fed to the engine's input as a finger would be, and the
// engine's audio mixed into an SDL audio device. The app calls RunDesktop when it has a display
// (or an offscreen video driver) and wants the game on screen.
#include <memory>
#include <string>

#include "engine_api/Clock.h"

namespace kw {

class World;

struct DesktopOptions {
  int width = 1280;
  int height = 720;
  // Written as a PNG after the last frame (with `frames` > 0) or at exit; empty = none.
  std::string screenshotPath;
  // Frames to run before returning; -1 runs until the window is closed or the game quits.
  long long frames = -1;
  bool fullscreen = false;     // borderless full screen at start (F11 toggles it)
  // The remembered window (size, position, full screen), read at open and written at close;
  // empty = nothing remembered (tests, benchmarks, automated runs).
  std::string windowStatePath;
  bool fullscreenChosen = false;  // `fullscreen` was asked for outright: it beats the remembered one
  bool sizeChosen = false;        // `width`/`height` were asked for outright: they beat the remembered
  bool vsync = true;           // swap interval 1 where the driver has it
  int frameCap = 120;          // frames per second when there is no vsync (Xvfb); 0 = uncapped
  bool debugOverlay = false;   // the F3 overlay from the start
  bool hiddenWindow = false;   // no visible window (benchmarks, tests with a real X server)
  // Sun shadows: -1 by the driver (on with a GPU; off on a software rasteriser, whose one-thread
  // frame cannot afford them), 0 off, 1 on.
  int shadows = -1;
  // Multisample anti-aliasing of the 3D world: samples, -1 by the driver (4 with a GPU, none on
  // a software rasteriser), 0 off.
  int antialiasSamples = -1;
  // Night lamps: -1 by the driver (per pixel with a GPU, as pools on the ground on a software
  // rasteriser), 0 per pixel, 1 pools.
  int lampPools = -1;
  // Still scenery merged into large meshes; off only to compare pictures and timings.
  bool mergeScenery = true;
  std::string title = "Kerbwatch";
  std::string screenshotDir;   // where F12 writes (a time-stamped PNG); empty = the current directory
  // Logs the frame time (mean and worst over each second) to the game's console.
  bool logFrameTimes = false;
  // The world's clock, held still while the window is in the background (focus lost or
  // minimised): no frame runs then, as on a phone whose game went to the background.
  std::shared_ptr<Clock> clock;
};

// What the last RunDesktop measured, for the app's summary line and for tests.
struct DesktopStats {
  long long frames = 0;
  double meanFrameMs = 0;    // whole frame: world step, drawing, swap
  double meanRenderMs = 0;   // drawing only (scene and UI), before the swap
  double worstFrameMs = 0;
  int glErrors = 0;          // GL errors seen while drawing
  int meshesDrawn = 0;       // of the last frame, after culling
  int drawCalls = 0;         // of the last frame
  long long triangles = 0;   // of the last frame
  int mergedGroups = 0;      // of the last frame: groups of still scenery drawn merged
  int shadowCasters = 0;     // of the last frame: pieces drawn into the sun's shadow map
  bool screenshotWritten = false;
  long long backgroundWaits = 0;  // steps spent waiting in the background (no frame run)
};

// Owns the main loop in a window: each frame feeds input, runs world.Frame() on the system
// clock, draws the scene graph and UI tree, and swaps. Returns 0 on a normal end, non-zero when
// the window or GL context could not be created or the screenshot could not be written.
int RunDesktop(World& world, const DesktopOptions& options);
int RunDesktop(World& world, const DesktopOptions& options, DesktopStats* stats);

// Opens the window only to show why the game cannot start (content that failed its checks, saved
// progress that cannot be used), on a card with a Quit button. Returns 0 once the player quit or
// the counted frames ran, non-zero when no window could be opened; the caller exits with the
// failure's own status either way.
int RunErrorWindow(const std::string& message, const DesktopOptions& options);

}  // namespace kw
