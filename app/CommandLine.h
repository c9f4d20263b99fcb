#pragma once
// The kerbwatch command line: every option of the game and of the services' stand-ins, read into
// AppOptions and PlatformOptions. Every value is checked as a whole before the game starts (a
// number in its range and finite, a seed of 64 bits, a script that is a readable file), so a bad
// one stops the start with exit status 2 and a message naming the option; nothing is narrowed,
// wrapped or read as a default. docs/command-line.md lists the options and the exit codes.
#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>

#include "platform/PlatformOptions.h"

struct AppOptions {
  bool headless = false;
  std::uint64_t seed = 0;
  std::string dataDir;
  std::string assetsDir;
  long long frames = -1;
  std::string script;
  double fps = 60.0;
  bool bot = false;
  int botLevels = 5;
  bool verbose = false;
  int width = 1280;
  int height = 720;
  bool sizeGiven = false;    // --width or --height given: beats the remembered window size
  bool fullscreen = false;   // --fullscreen
  bool windowed = false;     // --windowed
  std::string screenshot;
  bool window = false;  // --script in a window: every frame drawn, "screenshot" command added
  bool showFps = false;
  int shadows = -1;          // --shadows: -1 auto (by the driver), 0 off, 1 on
  int msaa = -1;             // --msaa: samples, -1 auto (by the driver), 0 off
  int lamps = -1;            // --lamps: -1 auto (by the driver), 0 per pixel, 1 pools
};

// The exit status of a bad command line.
constexpr int kBadCommandLine = 2;

// Reads the command line into `app` and `platform`. Returns nothing when the game should run, or
// the status to exit with at once: 0 after --help or --version (printed on `out`), 2 after a bad
// option (its message on `err`).
std::optional<int> ParseCommandLine(int argc, const char* const* argv, AppOptions& app,
                                    PlatformOptions& platform, std::ostream& out,
                                    std::ostream& err);
