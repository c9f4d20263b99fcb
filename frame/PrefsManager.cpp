/*
 * Gives typed access to the key-value store and seeds its defaults. Start seeds first and then
 * raises the launch flag to 1, which the level start reads and later lowers to 0. The getters name
 * no fallback value, so the seeding has to come before the first read of a default such as the
 * volumes.
 */
#include "frame/PrefsManager.h"

#include "engine_api/PlayerPrefs.h"
#include "frame/StaticVariables.h"
#include "frame/StoredSum.h"
#include "patrol_hud/MainGameTutorialController.h"

using kw::PlayerPrefs;

void PrefsManager::Start() {
  MakePrefs();
  // Written outright rather than as a default, so a value left by an earlier run is replaced.
  SetComeFromSplash(1);
  MainGameTutorialController::isMainGameTutorialLevel() = false;
}

void PrefsManager::MakePrefs() {
  // Tests for the key, not its value, so a stored 0, such as a muted volume, is kept.
  auto intDefault = [](const std::string& key, int value) {
    if (!PlayerPrefs::HasKey(key)) PlayerPrefs::SetInt(key, value);
  };
  auto floatDefault = [](const std::string& key, float value) {
    if (!PlayerPrefs::HasKey(key)) PlayerPrefs::SetFloat(key, value);
  };
  intDefault(StaticVariables::cashPref, 0);
  floatDefault(StaticVariables::musicVolume, 0.3f);
  floatDefault(StaticVariables::effectsVolume, 1.0f);
  intDefault(StaticVariables::privacyPolicyShown, 0);
  // Has to precede the fakeLevelPref default, which reads it. A fresh install gets 0 for both; a
  // stored index of 12 without a shown count gives a count of 12, shown as 13.
  intDefault(StaticVariables::currentLevelPref, 0);
  intDefault(IndexedKey("Car", 0), 1);
  // Last, so that an install which stored a level index before the shown number existed starts
  // counting from that index.
  intDefault(StaticVariables::fakeLevelPref, GetCurrentLevel());
}

int PrefsManager::GetCurrentLevel() { return PlayerPrefs::GetInt(StaticVariables::currentLevelPref); }
void PrefsManager::SetCurrentLevel(int levelNum) {
  PlayerPrefs::SetInt(StaticVariables::currentLevelPref, levelNum);
}
int PrefsManager::GetFakeLevelPref() { return PlayerPrefs::GetInt(StaticVariables::fakeLevelPref); }
void PrefsManager::SetFakeLevelPref(int val) {
  PlayerPrefs::SetInt(StaticVariables::fakeLevelPref, val);
}
int PrefsManager::ShownLevelNumber() {
  return StoredSum::Add(GetFakeLevelPref(), 1, "The shown level number");
}
int PrefsManager::GetCash() { return PlayerPrefs::GetInt(StaticVariables::cashPref); }
void PrefsManager::SetCash(int cash) { PlayerPrefs::SetInt(StaticVariables::cashPref, cash); }
int PrefsManager::GetComeFromSplash() {
  return PlayerPrefs::GetInt(StaticVariables::comingFromSpash);
}
void PrefsManager::SetComeFromSplash(int PlayerVal) {
  PlayerPrefs::SetInt(StaticVariables::comingFromSpash, PlayerVal);
}
float PrefsManager::GetMusicVolume() { return PlayerPrefs::GetFloat(StaticVariables::musicVolume); }
void PrefsManager::SetMusicVolume(float vol) {
  PlayerPrefs::SetFloat(StaticVariables::musicVolume, vol);
}
float PrefsManager::GetSfxVolume() { return PlayerPrefs::GetFloat(StaticVariables::effectsVolume); }
void PrefsManager::SetSfxVolume(float vol) {
  PlayerPrefs::SetFloat(StaticVariables::effectsVolume, vol);
}

// A prefix should not end in a digit: "Car1" with 2 and "Car" with 12 both give "Car12".
std::string PrefsManager::IndexedKey(const std::string& prefix, int index) {
  return prefix + std::to_string(index);
}
