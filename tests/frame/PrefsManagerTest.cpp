/*
 * Checks what the preference store holds after a launch, after MakePrefs on stored data and after
 * the setters. The tests that touch the store build a FrameWorld, some with starting contents, and
 * then read kw::PlayerPrefs back. Two of them compare the complete contents, so an unexpected
 * extra key fails as surely as a wrong value.
 */
#include <gtest/gtest.h>

#include "engine_api/PlayerPrefs.h"
#include "frame/PrefsManager.h"
#include "frame/StaticVariables.h"
#include "patrol_hud/MainGameTutorialController.h"
#include "tests/frame/FrameWorld.h"

using kw::PrefValue;

namespace {
// Copies into an ordered map, so the comparison does not depend on the order of Keys(). Each Get
// is dereferenced unchecked because its key has just come from the store.
std::map<std::string, PrefValue> StoreContents() {
  std::map<std::string, PrefValue> out;
  for (auto& key : kw::PlayerPrefs::Store().Keys()) out[key] = *kw::PlayerPrefs::Store().Get(key);
  return out;
}
}  // namespace

TEST(PrefsManager, FreshInstallHoldsExactlyTheDefaultsAndTheLaunchFlag) {
  FrameWorld f;
  // Set beforehand so that the false at the end proves the launch cleared it.
  MainGameTutorialController::isMainGameTutorialLevel() = true;
  f.Launch();
  f.Frames(1);
  const std::map<std::string, PrefValue> expected{
      {"cashPref", 0},         {"musicVolume", 0.3f},   {"effectsVolume", 1.0f},
      {"privacyPolicyShown", 0}, {"currentLevelPref", 0}, {"Car0", 1},
      {"fakeLevelPref", 0},    {"comingFromSpash", 1}};
  EXPECT_EQ(StoreContents(), expected);
  EXPECT_EQ(PrefsManager::GetFakeLevelPref() + 1, 1);
  EXPECT_FALSE(MainGameTutorialController::isMainGameTutorialLevel());
}

TEST(PrefsManager, MakePrefsNeverOverwritesStoredValues) {
  // Stored values that equal "nothing" (a music volume of 0, cash 0) are still values.
  const std::map<std::string, PrefValue> stored{
      {"cashPref", 0},         {"musicVolume", 0.0f},   {"effectsVolume", 0.25f},
      {"privacyPolicyShown", 1}, {"currentLevelPref", 3}, {"Car0", 0},
      {"fakeLevelPref", 11}};
  FrameWorld f({{{1, 0}, {1, 1}, {1, 2}, {1, 3}}, 500}, stored);
  PrefsManager::MakePrefs();
  // MakePrefs runs here without a launch, so the launch flag "comingFromSpash" must not appear
  // either.
  EXPECT_EQ(StoreContents(), stored);
}

TEST(PrefsManager, ShownLevelNumberStartsFromAnOldIndex) {
  struct Case {
    std::map<std::string, PrefValue> stored;
    int fake;
  };
  // A missing fakeLevelPref takes over currentLevelPref, here 5; a stored 9 wins over that 5; an
  // empty store gives 0.
  for (const Case& c : {Case{{{"currentLevelPref", 5}}, 5},
                        Case{{{"currentLevelPref", 5}, {"fakeLevelPref", 9}}, 9},
                        Case{{}, 0}}) {
    FrameWorld f({}, c.stored);
    PrefsManager::MakePrefs();
    EXPECT_EQ(PrefsManager::GetFakeLevelPref(), c.fake);
  }
}

TEST(PrefsManager, AccessorsAddressTheNamedKeys) {
  FrameWorld f;
  // The three integer settings below 1200 and the two volumes all differ, so a setter writing to
  // another's key would show in the values read back.
  PrefsManager::SetCurrentLevel(4);
  PrefsManager::SetFakeLevelPref(8);
  PrefsManager::SetCash(1200);
  PrefsManager::SetComeFromSplash(1);
  PrefsManager::SetMusicVolume(0.5f);
  PrefsManager::SetSfxVolume(0.75f);
  EXPECT_EQ(kw::PlayerPrefs::GetInt(StaticVariables::currentLevelPref), 4);
  EXPECT_EQ(kw::PlayerPrefs::GetInt("fakeLevelPref"), 8);
  EXPECT_EQ(kw::PlayerPrefs::GetInt("cashPref"), 1200);
  EXPECT_EQ(kw::PlayerPrefs::GetInt("comingFromSpash"), 1);
  EXPECT_FLOAT_EQ(kw::PlayerPrefs::GetFloat("musicVolume"), 0.5f);
  EXPECT_FLOAT_EQ(kw::PlayerPrefs::GetFloat("effectsVolume"), 0.75f);
  EXPECT_EQ(StaticVariables::playerIndex, "PlayerIndex");
  EXPECT_EQ(StaticVariables::playerSirenIndex, "PlayerSirenIndex");
  // Missing keys read as 0: "PlayerIndex" absent is car 0, like a stored 0.
  EXPECT_EQ(kw::PlayerPrefs::GetInt(StaticVariables::playerIndex), 0);
}

TEST(PrefsManager, ComposedKeysArePrefixAndPlainDigits) {
  // The number follows the prefix with no separator or padding: 0 gives "Car0" and 12 gives
  // "Car12".
  EXPECT_EQ(PrefsManager::IndexedKey("Car", 0), "Car0");
  EXPECT_EQ(PrefsManager::IndexedKey("Car", 12), "Car12");
  EXPECT_EQ(PrefsManager::IndexedKey("Light", 2), "Light2");
  EXPECT_EQ(PrefsManager::IndexedKey("policeLadyLockPref", 1), "policeLadyLockPref1");
}
