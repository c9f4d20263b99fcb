#pragma once
// The storage behind PlayerPrefs, one per world: the SQLite file on disk in the game, memory in
// tests. A value is a 32-bit int or float; Get of a missing key is empty.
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

}  // namespace kw
