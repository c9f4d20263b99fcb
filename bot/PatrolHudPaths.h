/*
 * Fixed object paths that PatrolPlayer passes to BotFinger to test, read and tap what is on
 * screen, with no logic of their own. A panel's path being active picks the handler for the turn,
 * and the paths beneath it are then read or tapped. The compiler can't check these strings against
 * the scene, so a misspelt one still builds. The using-directive below lets PatrolPlayer.cpp reach
 * the shared names through this namespace too.
 */
#pragma once
// Where the patrol HUD's own panels, buttons and texts sit, by path from the HUD canvas: the places
// a player's eye and finger go. One list, so a renamed object is fixed in one place. The pieces
// every mode shares are in bot/SharedHudPaths.h and visible here too.
#include "bot/SharedHudPaths.h"

namespace patrol_hud_paths {

using namespace shared_hud_paths;

inline constexpr const char* kMainMenu = "HUD/MainMenu";
inline constexpr const char* kPlay = "HUD/MainMenu/PlayButton";
// RadarSweep compares this string with the path a press reports and keeps the press only when they
// are equal, so it must name the very object that takes the touch, not a parent.
inline constexpr const char* kTouchPad = "HUD/TouchPad";
// Doubles as the sign of a chase: while it is active the bot lifts its finger and waits. If it
// goes and no level-complete panel has come up, the runaway counts as lost.
inline constexpr const char* kJoystick = "HUD/Joystick";

inline constexpr const char* kGameplay = "HUD/Gameplay";
inline constexpr const char* kProgress = "HUD/Gameplay/ProgressBar/Fill";
inline constexpr const char* kChaseButton = "HUD/Gameplay/ChaseButton";
// The patrol keeps the shared skip button in its in-play panel.
inline constexpr const char* kGameplaySkipLevel = "HUD/Gameplay/SkipLevelButton";

inline constexpr const char* kScanPanel = "HUD/ScanPanel";
// The driver's standing is judged from this object's sprite; the prompt text below only goes into
// the log line.
inline constexpr const char* kScanPromptBg = "HUD/ScanPanel/Details/PromptBG";
inline constexpr const char* kScanPrompt1 = "HUD/ScanPanel/Details/PromptBG/Prompt1";
inline constexpr const char* kScanBubble = "HUD/ScanPanel/Bubble/Text";
inline constexpr const char* kScanRelease = "HUD/ScanPanel/Buttons/ReleaseButton";
inline constexpr const char* kScanPullOver = "HUD/ScanPanel/Buttons/PullOverButton";
inline constexpr const char* kScanPa = "HUD/ScanPanel/Buttons/PAButton";
inline constexpr const char* kScanPaWait = "HUD/ScanPanel/Buttons/PAWaitButton";
inline constexpr const char* kScanRam = "HUD/ScanPanel/Buttons/RamButton";
// Ramming counts as unlocked only when the button is interactable and this lock is inactive.
inline constexpr const char* kScanRamLock = "HUD/ScanPanel/Buttons/RamButton/Lock";
// Looked at six frames after a warning: showing means the driver has not stopped yet, absent means
// it was the last warning needed.
inline constexpr const char* kPaText = "HUD/PAText";
inline constexpr const char* kPullOverPopUp = "HUD/PullOverPopUp";

inline constexpr const char* kActionPanel = "HUD/ActionPanel";
inline constexpr const char* kActionPromptBg = "HUD/ActionPanel/Details/PromptBG";
inline constexpr const char* kActionRelease = "HUD/ActionPanel/Buttons/ReleaseButton";
inline constexpr const char* kActionFine = "HUD/ActionPanel/Buttons/FineButton";
inline constexpr const char* kActionArrest = "HUD/ActionPanel/Buttons/ArrestButton";
inline constexpr const char* kActionLicence = "HUD/ActionPanel/Buttons/LicenseButton";
inline constexpr const char* kActionLicenceLock = "HUD/ActionPanel/Buttons/LicenseButton/Lock";

inline constexpr const char* kFinePanel = "HUD/FinePanel";
inline constexpr const char* kFineCollect = "HUD/FinePanel/Simple/CollectButton";
inline constexpr const char* kFineAdCollect = "HUD/FinePanel/Ad/AdCollectButton";
// Tells which ticket is up. With 3 fines counted, 3 % 4 == 3, so the slider is pressed at 0.8 of
// its width to bring this up; 0.3 goes back to the plain ticket.
inline constexpr const char* kFineAdArea = "HUD/FinePanel/Ad";
inline constexpr const char* kFineSlider = "HUD/FinePanel/FineSlider";
inline constexpr const char* kFineAmount = "HUD/FinePanel/Simple/Ticket/Amount";

inline constexpr const char* kLicencePanel = "HUD/LicensePanel";
inline constexpr const char* kLicenceName = "HUD/LicensePanel/Card/Name-txt/Value";
// The tap target when pointing out a forged name; the name itself is read from the Value child.
inline constexpr const char* kLicenceNameArea = "HUD/LicensePanel/Card/Name-txt";
inline constexpr const char* kLicenceBubble = "HUD/LicensePanel/Bubble/Text";
inline constexpr const char* kLicenceFirst = "HUD/LicensePanel/ButtonsFirst";
inline constexpr const char* kLicenceApprove = "HUD/LicensePanel/ButtonsFirst/ApproveButton";
inline constexpr const char* kLicenceSuspicious = "HUD/LicensePanel/ButtonsFirst/SuspiciousButton";
inline constexpr const char* kLicencePointing = "HUD/LicensePanel/ButtonsSuspicious";
inline constexpr const char* kLicenceVerdict = "HUD/LicensePanel/ButtonsHighlighted";
// Same object name as the first approve button, so only the parent group tells them apart.
inline constexpr const char* kLicenceLetSlide = "HUD/LicensePanel/ButtonsHighlighted/ApproveButton";
inline constexpr const char* kLicenceArrest = "HUD/LicensePanel/ButtonsHighlighted/ArrestButton";

inline constexpr const char* kCarOffer = "HUD/CarOffer";
inline constexpr const char* kCarOfferClaim = "HUD/CarOffer/ClaimButton";
inline constexpr const char* kCarOfferDecline = "HUD/CarOffer/NoThanksButton";

inline constexpr const char* kGetCashPanel = "HUD/GetCashPanel";
inline constexpr const char* kGetCashPanelClose = "HUD/GetCashPanel/Box/NoThanksButton";
inline constexpr const char* kGarage = "HUD/Garage";
inline constexpr const char* kGarageClose = "HUD/Garage/CloseButton";

inline constexpr const char* kTutorialObjective = "HUD/Tutorial/Objective";
inline constexpr const char* kTutorialText = "HUD/Tutorial/Objective/Text";

// Both corners' positions are needed to spot a scan (more than 1.0 apart), but this one alone
// decides whether the radar is hidden.
inline constexpr const char* kReticleCorner1 = "Reticle/ReticleCorner1";
inline constexpr const char* kReticleCorner2 = "Reticle/ReticleCorner2";

}  // namespace patrol_hud_paths
