#pragma once
// Wraps the native preference class "com.varnholt.pref.AppPreferences".
#include <string>

namespace Varnholt {

class AppPreferences {
 public:
  static int GetInt(const std::string& key, int defaultValue);
  static void SetInt(const std::string& key, int value);
  static void Save();
};

}  // namespace Varnholt
