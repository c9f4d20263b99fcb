#pragma once
// The persisted key-value store: case-sensitive string keys to 32-bit ints or floats. A read of a
// missing key (or of a key stored with the other type) gives the default. Every write is
// committed when made; Save() makes it durable on disk.
//
// The storage behind it has its own header (KeyValueStore.h), included here.
#include <string_view>

#include "engine_api/KeyValueStore.h"

namespace kw {

class PlayerPrefs {
 public:
  static int GetInt(std::string_view key, int defaultValue = 0);
  static float GetFloat(std::string_view key, float defaultValue = 0.0f);
  static void SetInt(std::string_view key, int value);
  static void SetFloat(std::string_view key, float value);
  static bool HasKey(std::string_view key);
  static void DeleteKey(std::string_view key);
  static void DeleteAll();
  static void Save();
  static KeyValueStore& Store();
};

}  // namespace kw
