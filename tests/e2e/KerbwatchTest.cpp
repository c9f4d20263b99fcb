#include <gtest/gtest.h>

#include "tests/e2e/KerbwatchRun.h"

using nlohmann::json;

namespace {
// The store as the game sees it before anything runs in a new launch.
json StoredPrefs(const DataDir& dir) {
  RunResult r = RunKerbwatch(dir, "--script -", "{\"cmd\":\"prefs\"}\n{\"cmd\":\"quit\"}\n");
  EXPECT_EQ(r.status, 0) << r.err;
  auto answers = r.Answers();
  if (answers.empty() || !answers[0].value("ok", false)) {
    ADD_FAILURE() << r.out << r.err;
    return json::object();
  }
  return answers[0]["prefs"];
}
}  // namespace

TEST(Kerbwatch, OneFrameOnAnEmptyDataDirLeavesExactlyAFreshInstall) {
  DataDir dir;
  RunResult r = RunKerbwatch(dir, "--headless --seed 3 --frames 1");
  ASSERT_EQ(r.status, 0) << r.err;
  const json expected = json::parse(R"({
    "cashPref": {"type": "int", "value": 0},
    "musicVolume": {"type": "float", "value": 0.3},
    "effectsVolume": {"type": "float", "value": 1.0},
    "privacyPolicyShown": {"type": "int", "value": 0},
    "currentLevelPref": {"type": "int", "value": 0},
    "Car0": {"type": "int", "value": 1},
    "fakeLevelPref": {"type": "int", "value": 0},
    "comingFromSpash": {"type": "int", "value": 1}})");
  json stored = StoredPrefs(dir);
  // 0.3 comes back as the nearest 32-bit float; compare it as one.
  ASSERT_TRUE(stored.contains("musicVolume")) << stored.dump();
  EXPECT_FLOAT_EQ(stored["musicVolume"]["value"].get<float>(), 0.3f);
  stored["musicVolume"]["value"] = 0.3;
  EXPECT_EQ(stored, expected) << stored.dump(1);
  EXPECT_TRUE(std::filesystem::exists(dir.path() + "/kerbwatch.log"));
}

TEST(Kerbwatch, TenSecondsAfterLaunchTheFirstEntrysSceneIsActive) {
  DataDir dir;
  RunResult r = RunKerbwatch(dir, "--headless --seed 3 --frames 600 -v");
  ASSERT_EQ(r.status, 0) << r.err;
  // The first catalogue entry is a patrol level: scene 1.
  EXPECT_NE(r.err.find("ran 600 frames; active scene 1 \"GamePlay\""), std::string::npos) << r.err;
}

// A normal run is quiet: the terminal gets the line that says where the log and the saves are,
// and the game's own diagnostic lines go to the log file; -v shows them too.
TEST(Kerbwatch, ANormalRunPrintsOnlyWhereTheLogAndSavesAre) {
  DataDir dir;
  RunResult quiet = RunKerbwatch(dir, "--headless --seed 3 --frames 300");
  ASSERT_EQ(quiet.status, 0) << quiet.err;
  EXPECT_EQ(quiet.err, "kerbwatch: log " + dir.path() + "/kerbwatch.log, saves in " + dir.path() + "\n");
  std::ifstream log(dir.path() + "/kerbwatch.log");
  const std::string logged((std::istreambuf_iterator<char>(log)), std::istreambuf_iterator<char>());
  EXPECT_NE(logged.find("info: "), std::string::npos) << "the diagnostic lines are in the file";

  DataDir loud;
  RunResult verbose = RunKerbwatch(loud, "--headless --seed 3 --frames 300 -v");
  ASSERT_EQ(verbose.status, 0) << verbose.err;
  EXPECT_NE(verbose.err.find("info: "), std::string::npos) << verbose.err;
}

// Asked for a window where there is no display, the game says so and stops with status 2; told
// to play headless it plays.
TEST(Kerbwatch, NoDisplayForTheWindowIsStatusTwoWithTheWayOut) {
  DataDir dir;
  RunResult r = RunKerbwatch(dir, "--frames 5", "", "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER");
  EXPECT_EQ(r.status, 2) << r.err;
  EXPECT_NE(r.err.find("no display"), std::string::npos) << r.err;
  EXPECT_NE(r.err.find("--headless"), std::string::npos) << r.err;
  RunResult headless =
      RunKerbwatch(dir, "--headless --frames 5", "", "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER");
  EXPECT_EQ(headless.status, 0) << headless.err;
}

TEST(Kerbwatch, AScriptDrivesTheGameAndEveryErrorIsAnAnswer) {
  DataDir dir;
  const std::string script = R"(# notes and blank lines are skipped

{"cmd":"scene","id":1}
{"cmd":"get","path":"Canvas/LoadingPanel","field":"active"}
{"cmd":"click","path":"Canvas/LoadingPanel"}
{"cmd":"setPrefs","values":{"cashPref":250,"bad":"text"}}
{"cmd":"setPrefs","values":{"cashPref":250,"musicVolume":0.5}}
{"cmd":"step","frames":1}
{"cmd":"get","path":"Canvas/LoadingPanel","field":"active"}
{"cmd":"waitFor","scene":1,"maxFrames":900}
{"cmd":"waitFor","path":"HUD/LoadingPanel","active":false,"maxFrames":600}
{"cmd":"click","path":"HUD/MainMenu/PlayButton"}
{"cmd":"step","frames":30}
{"cmd":"get","path":"HUD/MainMenu","field":"active"}
{"cmd":"prefs","key":"cashPref"}
{"cmd":"prefs","key":"musicVolume"}
{"cmd":"prefs","key":"Car7"}
{"cmd":"deletePrefs","keys":["cashPref"]}
{"cmd":"prefs","key":"cashPref"}
{"cmd":"waitReal","ms":500}
{"cmd":"wait","seconds":0.5}
{"cmd":"timeScale"}
{"cmd":"log","since":0}
{"cmd":"find","name":"no such object"}
{"cmd":"get","path":"no/such/object"}
{"cmd":"teleport"}
not json at all
{"cmd":"quit"}
{"cmd":"scene"}
)";
  RunResult r = RunKerbwatch(dir, "--script - --seed 5", script);
  ASSERT_EQ(r.status, 0) << r.err;
  auto a = r.Answers();
  ASSERT_EQ(a.size(), 26u) << r.out;  // one per command; nothing after quit

  EXPECT_EQ(a[0]["id"], 1);
  EXPECT_EQ(a[0]["index"], 0);
  EXPECT_EQ(a[1]["value"], false);
  EXPECT_FALSE(a[2]["ok"]);
  EXPECT_NE(a[2]["error"].get<std::string>().find("is inactive"), std::string::npos) << a[2];
  EXPECT_FALSE(a[3]["ok"]) << "a bad entry must reject the whole write";
  EXPECT_TRUE(a[4]["ok"]);
  EXPECT_EQ(a[5]["frame"], 1);
  EXPECT_EQ(a[6]["value"], true) << "the loading panel is up on the first frame after launch";
  ASSERT_TRUE(a[7]["ok"]) << a[7];
  EXPECT_TRUE(a[9]["ok"]) << a[9];
  EXPECT_EQ(a[11]["value"], false) << "Play closes the main menu";
  EXPECT_EQ(a[12]["value"], 250) << "written keys are what the game reads";
  EXPECT_EQ(a[13]["type"], "float");
  EXPECT_EQ(a[13]["value"], 0.5);
  EXPECT_EQ(a[14]["absent"], true);
  EXPECT_EQ(a[16]["absent"], true);
  EXPECT_EQ(a[17]["ran"], 30);  // 500 ms at 60 frames a second
  EXPECT_TRUE(a[18]["ok"]);
  EXPECT_TRUE(a[19].contains("timeScale"));
  ASSERT_TRUE(a[20]["ok"]);
  EXPECT_FALSE(a[20]["lines"].empty());
  EXPECT_EQ(a[21]["count"], 0);
  EXPECT_FALSE(a[22]["ok"]);
  EXPECT_EQ(a[23]["error"], "unknown command \"teleport\" (\"help\" lists them)");
  EXPECT_FALSE(a[24]["ok"]);
  EXPECT_NE(a[24]["error"].get<std::string>().find("not valid JSON"), std::string::npos);
  EXPECT_TRUE(a[25]["ok"]);
}

TEST(Kerbwatch, ABadCatalogueStopsTheStartNamingFileAndEntry) {
  DataDir dir;
  std::filesystem::create_directories(dir.path() + "/assets");
  std::ofstream(dir.path() + "/assets/catalogue.json")
      << R"({"levels":[{"mode":"MainGame","LevelNo":0},{"mode":"Chase","LevelNo":0}]})";
  RunResult r = RunKerbwatch(dir, "--headless --frames 1 --assets '" + dir.path() + "/assets'");
  EXPECT_EQ(r.status, 2);
  EXPECT_NE(r.err.find("catalogue.json: levels[1].mode: expected MainGame, StoryMode, KerbwatchSS or SpeedScanMode, or 1 to 4, not \"Chase\""), std::string::npos)
      << r.err;
}

TEST(Kerbwatch, HelpAndVersion) {
  DataDir dir;
  RunResult help = RunKerbwatch(dir, "--help");
  EXPECT_EQ(help.status, 0);
  for (const char* option : {"--headless", "--seed", "--data-dir", "--frames", "--script"})
    EXPECT_NE(help.out.find(option), std::string::npos) << option;
  RunResult version = RunKerbwatch(dir, "--version");
  EXPECT_EQ(version.status, 0);
  EXPECT_EQ(version.out.rfind("kerbwatch ", 0), 0u) << version.out;
}

TEST(Kerbwatch, TheSameSeedReplaysTheSameRun) {
  const std::string script =
      "{\"cmd\":\"waitFor\",\"scene\":1}\n"
      "{\"cmd\":\"waitFor\",\"path\":\"HUD/LoadingPanel\",\"active\":false}\n{\"cmd\":\"click\",\"path\":\"HUD/MainMenu/PlayButton\"}\n"
      "{\"cmd\":\"step\",\"frames\":1200}\n{\"cmd\":\"log\",\"since\":0}\n";
  auto logOf = [&](const char* seed) {
    DataDir dir;
    RunResult r = RunKerbwatch(dir, std::string("--script - --seed ") + seed, script);
    EXPECT_EQ(r.status, 0) << r.err;
    auto answers = r.Answers();
    EXPECT_TRUE(answers.size() == 5 && answers[2]["ok"]) << r.out;
    return answers.size() == 5 ? answers[4]["lines"] : json();
  };
  const json first = logOf("42");
  ASSERT_FALSE(first.empty());
  EXPECT_EQ(logOf("42"), first);
  EXPECT_NE(logOf("43"), first) << "the seed must reach the game's random numbers";
}

// Every bad value stops the start with status 2 and a message naming the option; nothing is
// wrapped, narrowed or taken as a default.
TEST(Kerbwatch, EveryBadCommandLineValueIsRefusedWithStatusTwo) {
  DataDir dir;
  struct Case {
    const char* args;
    const char* message;
  };
  const Case cases[] = {
      {"--bogus", "--bogus"},
      {"--ads =1", "--ads: \"=1\" names no setting"},
      {"--ads fill=nan", "--ads: fill needs a number"},
      {"--ads latency=nan", "--ads: latency needs a number"},
      {"--ads duration=inf", "--ads: duration needs a number"},
      {"--ads autoclose=2", "--ads: autoclose must be 0 or 1"},
      {"--ads errors=1e300", "--ads: errors needs whole-number codes"},
      {"--fps nan", "--fps: needs a number"},
      {"--fps 0", "--fps: must be from 1"},
      {"--seed -1", "--seed: needs a whole number"},
      {"--seed 18446744073709551616", "--seed: must be from 0 to 18446744073709551615"},
      {"--frames 9223372036854775808", "--frames: must be from 0 to 9223372036854775807"},
      {"--frames 1e3", "--frames: needs a whole number"},
      {"--width 100", "--width: must be from 160"},
      {"--memory-mb 0", "--memory-mb: must be from 1"},
      {"--script /", "--script: / is a folder"},
      {"--script /no/such/script", "--script: cannot read the script"},
      {"--remote-fetch later", "--remote-fetch: unknown outcome"},
      {"--fullscreen --windowed", "excludes"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args);
    // A run that wrongly starts ends at once: after one frame, or at the end of an empty script.
    const bool framesCase = std::string(c.args).rfind("--frames", 0) == 0;
    RunResult r = RunKerbwatch(
        dir, std::string(framesCase ? "--script /dev/null " : "--headless --frames 1 ") + c.args);
    EXPECT_EQ(r.status, 2) << r.err;
    EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
  }
  RunResult big = RunKerbwatch(dir, "--headless --frames 1 --seed 18446744073709551615");
  EXPECT_EQ(big.status, 0) << "the largest 64-bit seed is a seed: " << big.err;
  for (const char* choice : {"--fullscreen", "--windowed"})
    EXPECT_EQ(RunKerbwatch(dir, std::string("--headless --frames 1 ") + choice).status, 0) << choice;
}

// A damaged store is set aside and the notice reaches the log file; a store that cannot be used
// (here its journal index is a folder) stops the start with status 2 and keeps the progress.
TEST(Kerbwatch, TheStoreIsSetAsideOnlyWhenDamagedAndTheLogFileSaysSo) {
  {
    DataDir dir;
    std::ofstream(dir.path() + "/prefs.sqlite", std::ios::binary) << std::string(4096, 'Z');
    RunResult r = RunKerbwatch(dir, "--headless --frames 1");
    EXPECT_EQ(r.status, 0) << r.err;
    const std::string log = ReadAll(dir.path() + "/kerbwatch.log");
    EXPECT_NE(log.find("is damaged"), std::string::npos) << log;
    EXPECT_NE(log.find("moved it to " + dir.path() + "/prefs.sqlite.damaged-"), std::string::npos)
        << log;
    EXPECT_EQ(r.err.find("is damaged"), r.err.rfind("is damaged")) << "told once: " << r.err;
  }
  {
    DataDir dir;
    RunResult first = RunKerbwatch(dir, "--script -",
                                   "{\"cmd\":\"setPrefs\",\"values\":{\"cashPref\":777}}\n");
    ASSERT_EQ(first.status, 0) << first.err;
    const std::string before = ReadAll(dir.path() + "/prefs.sqlite");
    std::filesystem::create_directory(dir.path() + "/prefs.sqlite-shm");
    RunResult blocked = RunKerbwatch(dir, "--headless --frames 1");
    EXPECT_EQ(blocked.status, 2);
    EXPECT_NE(blocked.err.find("cannot be used"), std::string::npos) << blocked.err;
    EXPECT_EQ(ReadAll(dir.path() + "/prefs.sqlite"), before);
    std::filesystem::remove(dir.path() + "/prefs.sqlite-shm");
    RunResult after = RunKerbwatch(dir, "--script -", "{\"cmd\":\"prefs\",\"key\":\"cashPref\"}\n");
    ASSERT_EQ(after.Answers().size(), 1u) << after.err;
    EXPECT_EQ(after.Answers()[0]["value"], 777);
  }
}

// Content that fails its checks while a scene builds stops the game (status 2) with the error
// naming the file and the field, instead of playing on in a half-built scene.
TEST(Kerbwatch, ContentThatFailsWhileASceneBuildsStopsTheGame) {
  DataDir dir;
  const std::string assets = dir.path() + "/assets";
  std::filesystem::copy(std::string(KW_SOURCE_DIR) + "/assets", assets,
                        std::filesystem::copy_options::recursive);
  nlohmann::json levels = nlohmann::json::parse(ReadAll(assets + "/patrol/levels.json"));
  levels["levels"][0]["fogStart"] = 2147483647;
  std::ofstream(assets + "/patrol/levels.json") << levels.dump();
  RunResult r = RunKerbwatch(dir, "--headless --frames 600 --assets '" + assets + "'");
  EXPECT_EQ(r.status, 2) << r.err;
  EXPECT_NE(r.err.find("kerbwatch: the scene GamePlay could not be built: " + assets +
                       "/patrol/levels.json: levels[0].fogStart"),
            std::string::npos)
      << r.err;
}

// A store set aside as damaged is told to the player on screen in that run (a notice the back key
// closes), and not again at the next start, whose store is sound.
TEST(Kerbwatch, ADamagedStoreIsToldOnScreenOnce) {
  DataDir dir;
  std::ofstream(dir.path() + "/prefs.sqlite", std::ios::binary) << std::string(4096, 'Z');
  const std::string look =
      "{\"cmd\":\"step\",\"frames\":120}\n{\"cmd\":\"find\",\"name\":\"DamagedStoreNotice\"}\n"
      "{\"cmd\":\"back\"}\n{\"cmd\":\"step\",\"frames\":2}\n"
      "{\"cmd\":\"find\",\"name\":\"DamagedStoreNotice\"}\n";
  RunResult first = RunKerbwatch(dir, "--script -", look);
  ASSERT_EQ(first.Answers().size(), 5u) << first.err;
  EXPECT_EQ(first.Answers()[1]["count"], 1) << "no notice after the store was set aside";
  EXPECT_EQ(first.Answers()[2]["pressed"], "DamagedStoreNotice/Card/OkButton");
  EXPECT_EQ(first.Answers()[4]["count"], 0) << "the notice stayed after OK";
  RunResult second = RunKerbwatch(dir, "--script -", look);
  ASSERT_EQ(second.Answers().size(), 5u) << second.err;
  EXPECT_EQ(second.Answers()[1]["count"], 0) << "told again at the next start";
}

#ifdef KW_HAVE_DESKTOP
// In the window, content that fails its checks (at start, or while a scene builds), or is not
// there at all, is shown on a card with a Quit button before the game exits with the same status
// as headless (3 for the window's own look tables).
TEST(Kerbwatch, ContentErrorsAreShownInTheWindowBeforeTheExit) {
  struct Case {
    const char* what;
    const char* frames;
    void (*spoil)(const std::string& assets);
    int status;
    const char* says = nullptr;  // a part of the logged error, after the content folder
  };
  const Case cases[] = {
      {"a bad catalogue", "5",
       [](const std::string& assets) {
         std::ofstream(assets + "/catalogue.json")
             << R"({"levels":[{"mode":"MainGame","LevelNo":0},{"mode":"Chase","LevelNo":0}]})";
       },
       2},
      // The window runs on the wall clock: the counted frames leave the menu time to hand over
      // to the patrol scene on a busy machine too (the run stops at the error card anyway).
      {"a bad patrol level, found while the scene builds", "600",
       [](const std::string& assets) {
         nlohmann::json levels = nlohmann::json::parse(ReadAll(assets + "/patrol/levels.json"));
         levels["levels"][0]["fogColor"] = "far";
         std::ofstream(assets + "/patrol/levels.json") << levels.dump();
       },
       2},
      {"no content folder at all", "5",
       [](const std::string& assets) { std::filesystem::remove_all(assets); }, 2},
      {"a damaged look table", "5",
       [](const std::string& assets) { std::ofstream(assets + "/looks/models.json") << "{"; }, 3,
       "/looks/models.json: (top level): expected valid JSON"},
      {"a look table entry with a wrong value", "5",
       [](const std::string& assets) {
         nlohmann::json looks = nlohmann::json::parse(ReadAll(assets + "/looks/materials.json"));
         looks["materials"]["Road"]["gloss"] = 3;
         std::ofstream(assets + "/looks/materials.json") << looks.dump();
       },
       3, "/looks/materials.json: materials.Road.gloss: expected a share from 0 to 1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    DataDir dir;
    const std::string assets = dir.path() + "/assets";
    std::filesystem::copy(std::string(KW_SOURCE_DIR) + "/assets", assets,
                          std::filesystem::copy_options::recursive);
    c.spoil(assets);
    const std::string shot = dir.path() + "/error.png";
    // The window loads the GL driver, which unloads itself (and LLVM) when its last context goes
    // and leaves allocations the leak check at exit can only show as "<unknown module>": this
    // child runs without the leak check (memory errors still abort it). The game's own leaks are
    // checked by the headless runs and the in-process window tests.
    RunResult r = RunKerbwatch(dir,
                               std::string("--frames ") + c.frames + " --screenshot '" + shot +
                                   "' --assets '" + assets + "'",
                               "",
                               "env SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy "
                               "ASAN_OPTIONS=detect_leaks=0:abort_on_error=1");
    EXPECT_EQ(r.status, c.status) << r.err;
    if (c.says) {
      EXPECT_NE(r.err.find("The look tables could not load: " + assets + c.says), std::string::npos) << r.err;
    }
    EXPECT_GT(ReadAll(shot).size(), 1000u) << "no picture of the error screen: " << r.err;
  }
}
#endif
