#pragma once
// The names of the core keys of the persisted store, so code refers to a key by field rather than
// by literal. Fixed for the life of the program.
#include <string>

class StaticVariables {
 public:
  static inline const std::string currentLevelPref = "currentLevelPref";
  static inline const std::string musicVolume = "musicVolume";
  static inline const std::string effectsVolume = "effectsVolume";
  static inline const std::string privacyPolicyShown = "privacyPolicyShown";
  static inline const std::string comingFromSpash = "comingFromSpash";
  static inline const std::string cashPref = "cashPref";
  static inline const std::string playerIndex = "PlayerIndex";
  static inline const std::string playerSirenIndex = "PlayerSirenIndex";
  static inline const std::string fakeLevelPref = "fakeLevelPref";
};
