#pragma once
// Front of the persisted store for progress and settings. Placed in the start scene: when that
// scene starts it creates the missing defaults, raises the launch flag "comingFromSpash" that
// tells the level controller the game was just launched, and clears the tutorial flag. The static
// accessors read and write the store at once and cache nothing.
#include <string>

#include "engine_api/Component.h"

class PrefsManager : public kw::Component {
 public:
  void Start() override;
  // Runs before the level controller's start, which reads the launch flag.
  int ExecutionOrder() const override { return -100; }

  // Creates every missing default key; never overwrites a stored value.
  static void MakePrefs();

  static int GetCurrentLevel();
  static void SetCurrentLevel(int levelNum);
  static int GetFakeLevelPref();
  static void SetFakeLevelPref(int val);
  // The number the player sees for the level in play: the stored count of levels played + 1. The
  // count is outside input (an old save, a hand edit), so the number stops at the 32-bit limit and
  // says so once in the log instead of wrapping.
  static int ShownLevelNumber();
  static int GetCash();
  static void SetCash(int cash);
  static int GetComeFromSplash();
  static void SetComeFromSplash(int PlayerVal);
  static float GetMusicVolume();
  static void SetMusicVolume(float vol);
  static float GetSfxVolume();
  static void SetSfxVolume(float vol);

  // A composed key: prefix followed by the decimal index, no separator ("Car" + 12 -> "Car12").
  static std::string IndexedKey(const std::string& prefix, int index);
};
