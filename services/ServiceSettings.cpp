/*
 * Supplies the built-in ad account values and tests the form of such values. Defaults does not run
 * the checks itself, and the checks look at the text alone, so a value that passes may still
 * belong to no account.
 */
#include "services/ServiceSettings.h"

#include <algorithm>
#include <cctype>

ServiceSettings ServiceSettings::Defaults() {
  ServiceSettings s;
  s.maxSdkKey =
      "kW7rQ2xN9vB4mT6yH1cL8pZ3dF5gJ0aS-eU_iO7wR2tY4uP9lK6jH3gF1dS8aZ5xC0vB7nM2qW4eR6tY9u"
      "IoXe";
  s.interstitialAdUnitId = "3f9a1c7e5b2d8a40";
  s.rewardedAdUnitId = "7c2e9b4f1a6d3e85";
  s.bannerAdUnitId = "b41d7e2a9c5f0638";
  s.mrecAdUnitId = "e6a03f8d2b7c1954";
  s.appOpenAdUnitId = "5d8b2f6e0a3c9471";
  s.directInterstitialId = "ca-app-pub-4719305826193047/6150374829";
  s.directRewardedId = "ca-app-pub-4719305826193047/2803916457";
  return s;
}

bool ServiceSettings::IsValidSdkKey(const std::string& key) {
  // The character is taken as unsigned char because isalnum is undefined for negative values.
  return key.size() == 86 && std::all_of(key.begin(), key.end(), [](unsigned char c) {
           return std::isalnum(c) || c == '-' || c == '_';
         });
}

bool ServiceSettings::IsValidAdUnitId(const std::string& id) {
  return id.size() == 16 && std::all_of(id.begin(), id.end(), [](unsigned char c) {
           return std::isdigit(c) || (c >= 'a' && c <= 'f');
         });
}

bool ServiceSettings::IsValidDirectUnitId(const std::string& id) {
  const std::string prefix = "ca-app-pub-";
  // Searching backwards from position 0 can match at the very start only, so this is a starts-with
  // test.
  if (id.rfind(prefix, 0) != 0) return false;
  const auto slash = id.find('/');
  if (slash == std::string::npos) return false;
  const std::string pub = id.substr(prefix.size(), slash - prefix.size());
  const std::string unit = id.substr(slash + 1);
  auto digits = [](const std::string& s) {
    return !s.empty() && std::all_of(s.begin(), s.end(), [](unsigned char c) {
      return std::isdigit(c);
    });
  };
  // For a well-formed identifier the prefix takes 11 characters and the slash sits at index 27,
  // leaving 16 digits before it and 10 after. A second slash would land in the unit part and fail
  // the digit test.
  return pub.size() == 16 && unit.size() == 10 && digits(pub) && digits(unit);
}
