/*
 * Holds the object paths and sprite names by which SpeedScanPlayer finds, reads and taps the
 * speed-scan screen. The strings are matched against the running scene, so an object renamed there
 * has to be renamed here as well; the level-complete, settings and loading panels come from
 * shared_hud_paths.
 */
#pragma once
// Where the bot finds the speed-scan screen's parts (names from the scene builder).
namespace speed_scan_paths {
inline constexpr const char* kMainMenu = "HUD/MainMenu";
inline constexpr const char* kTapToPlay = "HUD/MainMenu/TapToPlay";
inline constexpr const char* kJoystick = "HUD/Gameplay/Joystick";
inline constexpr const char* kObjectiveText = "HUD/SpeedScan/ObjectiveBox/ObjectiveText";
inline constexpr const char* kProgress = "HUD/SpeedScan/ObjectiveBox/Bar/Fill";
inline constexpr const char* kActionBar = "HUD/SpeedScan/ActionBar";
inline constexpr const char* kPullOver = "HUD/SpeedScan/ActionBar/PullOverButton";
inline constexpr const char* kSpike = "HUD/SpeedScan/ActionBar/SpikeButton";
inline constexpr const char* kJudgeBar = "HUD/SpeedScan/JudgeBar";
// Indexed by verdict: 0 lets go, 1 fines, 2 arrests. kPromptSprites must keep the same order,
// because Judge uses the index of the matching sprite to pick the button, so PromptFine at 1 taps
// FineButton.
inline constexpr const char* kVerdicts[3] = {"HUD/SpeedScan/JudgeBar/LetGoButton", "HUD/SpeedScan/JudgeBar/FineButton",
                                             "HUD/SpeedScan/JudgeBar/ArrestButton"};
inline constexpr const char* kRecord = "HUD/SpeedScan/DriverRecord";
inline constexpr const char* kRecordLine0 = "HUD/SpeedScan/DriverRecord/Line0";
inline constexpr const char* kRecordName = "HUD/SpeedScan/DriverRecord/Name";
inline constexpr const char* kTutorial1 = "HUD/SpeedScan/Tutorial1";
inline constexpr const char* kTutorialScan = "HUD/SpeedScan/Tutorial1/ScanButton";
inline constexpr const char* kTutorial2 = "HUD/SpeedScan/Tutorial2";
inline constexpr const char* kScanner = "Scanner";
// The record's prompt background by speed class, as the card shows it.
inline constexpr const char* kPromptSprites[3] = {"PromptGood", "PromptFine", "PromptBad"};
}  // namespace speed_scan_paths
