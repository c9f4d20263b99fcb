#pragma once
// Where the story scene keeps what a player looks at and taps: the tap-to-play buttons (one per
// mission), the two decision buttons and their captions, the fail text and the subtitle.
namespace story_hud_paths {

inline constexpr const char* kTapToPlay[] = {"StoryUI/TapToPlay/Mission1", "StoryUI/TapToPlay/Mission2",
                                             "StoryUI/TapToPlay/Mission3"};
inline constexpr const char* kDecisions = "StoryUI/Decisions";
inline constexpr const char* kButton1 = "StoryUI/Decisions/Button1";
inline constexpr const char* kButton2 = "StoryUI/Decisions/Button2";
inline constexpr const char* kCaption1 = "StoryUI/Decisions/Button1/Label";
inline constexpr const char* kCaption2 = "StoryUI/Decisions/Button2/Label";
inline constexpr const char* kFailText = "StoryUI/FailText";
inline constexpr const char* kSubtitle = "StoryUI/Subtitle/Text";

}  // namespace story_hud_paths
