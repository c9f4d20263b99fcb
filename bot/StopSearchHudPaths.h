/*
 * Names what StopSearchPlayer looks for, in two groups. Paths that begin with HUD are whole, save
 * where a number is noted beside them. Those that begin with a slash are tails that only work once
 * kLevels and the number of the playing level are put in front, which the player's Level() does.
 * kTapToPlay and kScanner also exist in speed_scan_paths with other values, so a source that opens
 * both namespaces can't use those names unqualified.
 */
#pragma once
// Where the stop-and-search scene keeps what a player sees and touches: the mode's panels and
// buttons on the HUD, and the parts of a level's car, bomb and shoot-out in the street (reached
// under the level that is playing, "StopSearchLevels/LevelN/...").
namespace stop_search_paths {

inline constexpr const char* kTapToPlay = "HUD/TapToPlay";
inline constexpr const char* kMenu = "HUD/SSMenu";
inline constexpr const char* kOutfitButton = "HUD/SSMenu/OutfitButton";
inline constexpr const char* kSliderBar = "HUD/CameraSlider";
inline constexpr const char* kSlider = "HUD/CameraSlider/Slider";
inline constexpr const char* kPhoto = "HUD/LicensePanel/LicenseCard/CharacterImage-Parent";
inline constexpr const char* kPhotoWrong = "HUD/LicensePanel/LicenseCard/CharacterImage-Parent/RedFrame";
inline constexpr const char* kPhotoRight = "HUD/LicensePanel/LicenseCard/CharacterImage-Parent/GreenFrame";
inline constexpr const char* kId = "HUD/LicensePanel/LicenseCard/ID-txt";
inline constexpr const char* kIdWrong = "HUD/LicensePanel/LicenseCard/ID-txt/RedFrame";
inline constexpr const char* kIdRight = "HUD/LicensePanel/LicenseCard/ID-txt/GreenFrame";
inline constexpr const char* kTrunkOk = "HUD/TrunkOk";
inline constexpr const char* kSearchButton = "HUD/SearchButton";
inline constexpr const char* kArrest = "HUD/ArrestButton";
inline constexpr const char* kRelease = "HUD/ReleaseButton";
inline constexpr const char* kFailPanel = "HUD/LevelFailPanel";
inline constexpr const char* kRetry = "HUD/LevelFailPanel/RetryButton";
// OnUnlockPanel tries numbers 0 to 15 and adds /NextButton to the panel it finds showing.
inline constexpr const char* kNewUnlock = "HUD/NewUnlockPanel";  // + level number
inline constexpr const char* kSearchPanel = "HUD/SearchPanel";
inline constexpr const char* kSearchMeter = "HUD/SearchPanel/Meter/Fill";
inline constexpr const char* kGunMark = "HUD/SearchPanel/GunMark";
inline constexpr const char* kKnifeMark = "HUD/SearchPanel/KnifeMark";
inline constexpr const char* kBombPanel = "HUD/BombPanel";
// The strip being active, rather than kBombPanel, is what starts the wire cutting, since the
// colours are read from it.
inline constexpr const char* kBombStripPanel = "HUD/BombPanel/ColorInstruction";
inline constexpr const char* kBombStrip = "HUD/BombPanel/ColorInstruction/Color";  // + 0..2
inline constexpr const char* kShootPanel = "HUD/ShootPanel";
inline constexpr const char* kAimMeter = "HUD/ShootPanel/AimMeter/Fill";
inline constexpr const char* kOffer = "HUD/OfficerOffer";
inline constexpr const char* kOfferClaim = "HUD/OfficerOffer/ClaimButton";
inline constexpr const char* kOfferNoThanks = "HUD/OfficerOffer/NoThanksButton";
inline constexpr const char* kStage = "HUD/OutfitStage";
inline constexpr const char* kStageNext = "HUD/OutfitStage/NextButton";
inline constexpr const char* kStageSelect = "HUD/OutfitStage/SelectButton";
inline constexpr const char* kStageClaim = "HUD/OutfitStage/ClaimButton";
inline constexpr const char* kStageClose = "HUD/OutfitStage/CloseButton";

// Under the level that is playing.
inline constexpr const char* kLevels = "StopSearchLevels/Level";
// With level 3 playing, the full path is StopSearchLevels/Level3/Car/TrunkLid.
inline constexpr const char* kLid = "/Car/TrunkLid";
// Tapped in place of the lid in a level that has no TrunkLid.
inline constexpr const char* kVanDoor = "/Car/RearDoors/RearDoorLeft";
// Numbers must run from 0 without a gap; the player stops at the first one that doesn't exist.
inline constexpr const char* kTrunkItem = "/Car/TrunkProps/Item";  // + 0..
inline constexpr const char* kScanner = "/SearchSet/SearchRig/Scanner";
// The suffix is the text ColourName returns, so the wire objects and that function must use the
// same three words.
inline constexpr const char* kWire = "/BombSet/Bomb/Wire";  // + Purple, Yellow, Green
inline constexpr const char* kCrosshair = "/ShootOut/AimFrame/Crosshair";
inline constexpr const char* kGunman = "/ShootOut/Van/Robber_2";

}  // namespace stop_search_paths
