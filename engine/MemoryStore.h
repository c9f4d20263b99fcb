#pragma once
// A key-value store kept in memory only: the default of a world without a store, and tests.
#include <map>
#include <string>

#include "engine_api/PlayerPrefs.h"

namespace kw {

class MemoryStore : public KeyValueStore {
 public:
  std::optional<PrefValue> Get(std::string_view key) const override;
  void Set(std::string_view key, PrefValue value) override;
  void Delete(std::string_view key) override;
  void DeleteAll() override;
  std::vector<std::string> Keys() const override;
  void Save() override { ++saves_; }
  int SaveCount() const { return saves_; }

 private:
  std::map<std::string, PrefValue, std::less<>> values_;
  int saves_ = 0;
};

}  // namespace kw
