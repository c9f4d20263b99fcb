#pragma once
// Where the HUD that every mode scene shares keeps its panels, buttons and texts, by path from the
// HUD canvas, and the log lines every level start writes: what a player's eye and finger find in
// any mode. One list, so a renamed object is fixed in one place.
namespace shared_hud_paths {

inline constexpr const char* kLoading = "HUD/LoadingPanel";
inline constexpr const char* kFadeIn = "HUD/FadeOutGameStart";
inline constexpr const char* kFadeOut = "HUD/FadeInLevelEnd";
inline constexpr const char* kCash = "HUD/Cash/CashText";
inline constexpr const char* kDay = "HUD/Day/DayText";
// Where the skip and settings buttons sit until a mode moves them into its own in-play panel.
inline constexpr const char* kSkipLevel = "HUD/SkipLevelButton";
// The same button by its name alone, found wherever a mode placed it.
inline constexpr const char* kSkipLevelAnywhere = "SkipLevelButton";
inline constexpr const char* kSettingsButton = "HUD/SettingsButton";

inline constexpr const char* kLevelComplete = "HUD/LevelComplete";
inline constexpr const char* kGetCash = "HUD/LevelComplete/GetCashButton";
inline constexpr const char* kNoThanks = "HUD/LevelComplete/NoThanksButton";
inline constexpr const char* kEarnedCash = "HUD/LevelComplete/EarnedCash";
inline constexpr const char* kRatePanel = "HUD/LevelComplete/RateUs/RatePanel";
inline constexpr const char* kRateTopStar = "HUD/LevelComplete/RateUs/RatePanel/Box/Star5";

inline constexpr const char* kSettingsPanel = "HUD/SettingsPanel";
inline constexpr const char* kSettingsClose = "HUD/SettingsPanel/Box/CloseButton";

inline constexpr const char* kGoodMood = "HUD/Moods/GoodMood";
inline constexpr const char* kAvgMood = "HUD/Moods/AvgMood";
inline constexpr const char* kBadMood = "HUD/Moods/BadMood";

// The connectivity gate's panel, over every scene while the device has no internet.
inline constexpr const char* kNoInternetPanel = "CheckInternet/NoInternetCanvas/NoInternetPanel";
inline constexpr const char* kNoInternetRetry = "CheckInternet/NoInternetCanvas/NoInternetPanel/Card/RetryButton";

// Every mode's level start logs one of these as its start screen begins.
inline constexpr const char* kStartScreenLaunch = "came here 1";  // the loading screen after launch
inline constexpr const char* kStartScreenFade = "came here 2";    // the start fade

}  // namespace shared_hud_paths
