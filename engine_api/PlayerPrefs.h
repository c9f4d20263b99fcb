#pragma once
// The persisted key-value store: case-sensitive string keys to 32-bit ints or floats. A read of a
// missing key (or of a key stored with the other type) gives the default. Every write is
// committed when made; Save() makes it durable on disk.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace kw {

using PrefValue = std::variant<std::int32_t, float>;

// Storage behind PlayerPrefs: SQLite on disk (engine/SqliteStore) or memory (tests).
class KeyValueStore {
 public:
  virtual ~KeyValueStore() = default;
  virtual std::optional<PrefValue> Get(std::string_view key) const = 0;
  virtual void Set(std::string_view key, PrefValue value) = 0;
  virtual void Delete(std::string_view key) = 0;
  virtual void DeleteAll() = 0;
  virtual std::vector<std::string> Keys() const = 0;
  virtual void Save() = 0;
};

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
