#pragma once
// The game's ad account settings: the mediation SDK key (86 letters, digits, "-" and "_") and the
// unit identifiers of the mediation service (16 lowercase hexadecimal digits) and of the direct
// network ("ca-app-pub-<16 digits>/<10 digits>"). Kept in this one place; a build for another
// account changes them here.
#include <string>

struct ServiceSettings {
  std::string maxSdkKey;
  std::string interstitialAdUnitId;
  std::string rewardedAdUnitId;
  std::string bannerAdUnitId;
  std::string mrecAdUnitId;
  std::string appOpenAdUnitId;
  std::string directInterstitialId;
  std::string directRewardedId;

  static ServiceSettings Defaults();
  // True when every value has its expected form.
  static bool IsValidSdkKey(const std::string& key);
  static bool IsValidAdUnitId(const std::string& id);
  static bool IsValidDirectUnitId(const std::string& id);
};
