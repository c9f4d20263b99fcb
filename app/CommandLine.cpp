/*
 * Builds a CLI11 parser whose options write straight into the two option structs, then parses
 * once. Numbers and words are checked while parsing by the callback that stores them; the script
 * path is checked afterwards, and its failure reaches the same handler. The result is empty to go
 * on, or an exit status. Fields may already be changed when an error is returned.
 */
#include "app/CommandLine.h"

#include <CLI/CLI.hpp>
#include <filesystem>
#include <fstream>
#include <limits>
#include <ostream>
#include <system_error>
#include <utility>
#include <vector>

#include "engine/SqliteStore.h"
#include "engine_api/AssetsDir.h"
#include "platform/OptionNumbers.h"
#include "scenes/GameAssets.h"

namespace {

using kwp::AddWholeOption;

// "-" (standard input) or a file that can be read; a folder opens as a stream on this system
// and then reads as empty, so it is refused by name.
void CheckScript(const std::string& path) {
  if (path == "-") return;
  std::error_code ec;
  // With an error code passed in, a path that cannot be examined gives false instead of throwing,
  // and the stream test below decides.
  if (std::filesystem::is_directory(path, ec))
    throw CLI::ValidationError("--script", path + " is a folder, not a script file");
  // The stream is a temporary that only tests the path; RunScript opens the file again.
  if (!std::ifstream(path))
    throw CLI::ValidationError("--script", "cannot read the script " + path);
}

// An option that takes one of a few words, each standing for a number stored in `value`.
void AddWordOption(CLI::App& cli, const std::string& name, int& value,
                   std::vector<std::pair<std::string, int>> words, const std::string& help) {
  std::string names;
  // The pairs on, off and auto give "on|off|auto", shown in the help and in the error message.
  for (const auto& w : words) names += (names.empty() ? "" : "|") + w.first;
  // The callback runs during parsing, after this function has returned, so it keeps copies of the
  // words and names; `value` is held by reference and must still exist then.
  cli.add_option_function<std::string>(
         name,
         [&value, name, words, names](const std::string& t) {
           for (const auto& w : words)
             if (t == w.first) {
               value = w.second;
               return;
             }
           throw CLI::ValidationError(name, "\"" + t + "\" is not one of " + names);
         },
         help)
      ->type_name(names);
}

}  // namespace

std::optional<int> ParseCommandLine(int argc, const char* const* argv, AppOptions& o,
                                    PlatformOptions& platform, std::ostream& out,
                                    std::ostream& err) {
  CLI::App cli{"Kerbwatch, a police game: highway patrol, stop-and-search, speed-scan and story."};
  // The version line also says which content this binary reads, so a packager can check an
  // installed game finds its own files.
  cli.set_version_flag("--version", [] {
    return std::string("kerbwatch ") + KW_VERSION + "\ncontent: " + kw::AssetsDir();
  });
  cli.add_flag("--headless", o.headless, "run with no window, on a virtual clock");
  AddWholeOption<std::uint64_t>(cli, "--seed", o.seed, 0, std::numeric_limits<std::uint64_t>::max(),
                          "seed of the game's random numbers (0: from the clock)");
  // default_str only sets what the help shows: without the option o.dataDir stays empty, and main
  // fills it in.
  cli.add_option("--data-dir", o.dataDir, "folder of the saved progress and the log file")
      ->default_str(kw::DefaultDataDir());
  cli.add_option("--assets", o.assetsDir, "folder of the game's content")
      ->default_str(GameAssets::Dir());
  // A given count is at least 0, which leaves the initial -1 to mean no limit in RunHeadless.
  AddWholeOption<long long>(cli, "--frames", o.frames, 0, std::numeric_limits<long long>::max(),
                      "run this many frames, then exit");
  cli.add_option("--script", o.script,
                 "automation: JSON command lines from FILE, or - for standard input; answers on "
                 "standard output (implies --headless)");
  // The lower bound keeps 1.0 / fps in RunHeadless finite: frames last from 1 ms to 1 s.
  cli.add_option_function<std::string>(
         "--fps", [&o](const std::string& t) { o.fps = kwp::FiniteOptionValue("--fps", t, 1.0, 1000.0); },
         "frames per second of the virtual clock when headless (1 to 1000)")
      ->type_name("FPS");
  cli.add_flag("--bot", o.bot, "let the bot play (headless)");
  AddWholeOption<int>(cli, "--bot-levels", o.botLevels, 0, 1'000'000,
                "levels the bot plays (0: one pass of the catalogue)");
  cli.add_flag("-v,--verbose", o.verbose,
               "show every log line on the terminal, not only warnings and errors; the bot also "
               "prints every decision it takes");
  cli.add_flag("--show-fps", o.showFps, "show the smoothed frame time at the left of the screen");
  AddWholeOption<int>(cli, "--width", o.width, 160, 8192, "window width");
  AddWholeOption<int>(cli, "--height", o.height, 160, 8192, "window height");
  auto* full = cli.add_flag("--fullscreen", o.fullscreen,
                            "open the window in full screen, whatever was remembered");
  // Giving both flags is a parse error, so main never gets the two set together.
  cli.add_flag("--windowed", o.windowed, "open as a window, whatever was remembered")->excludes(full);
  cli.add_option("--screenshot", o.screenshot, "window: write a PNG of the last frame here");
  AddWordOption(cli, "--shadows", o.shadows, {{"on", 1}, {"off", 0}, {"auto", -1}},
                "window: sun shadows on, off or auto (auto: on with a GPU, off on a software renderer)");
  AddWordOption(cli, "--lamps", o.lamps, {{"pixel", 0}, {"pools", 1}, {"auto", -1}},
                "window: night lamps lit per pixel, or as pools on the ground and per corner elsewhere "
                "(auto: per pixel with a GPU, pools on a software renderer)");
  AddWholeOption<int>(cli, "--msaa", o.msaa, 0, 16,
                      "window: multisample anti-aliasing samples, 0 off (default: 4 with a GPU, "
                      "none on a software renderer)");
  cli.add_flag("--window", o.window,
               "with --script: draw every frame in a window and add the command screenshot");
  AddPlatformOptions(cli, platform);

  try {
    cli.parse(argc, argv);
    // ValidationError is a ParseError, so inside this try a bad script ends with the same status
    // as a bad option.
    if (!o.script.empty()) CheckScript(o.script);
    // Counts the options instead of comparing sizes, so an explicit --width 1280, equal to the
    // default, still counts as given.
    o.sizeGiven = cli.count("--width") + cli.count("--height") > 0;
  } catch (const CLI::Success& e) {
    // Success derives from ParseError, so it has to be caught first; otherwise --help would return
    // 2.
    return cli.exit(e, out, err);  // --help, --version
  } catch (const CLI::ParseError& e) {
    // The library's own codes (104, 105, 109...) tell nobody anything; a bad start is 2.
    cli.exit(e, out, err);
    return kBadCommandLine;
  }
  return std::nullopt;
}
