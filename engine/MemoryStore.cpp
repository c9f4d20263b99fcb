/*
 * Keeps preference values in an ordered map that dies with the object, so nothing here reaches a
 * disk.
 */
#include "engine/MemoryStore.h"

namespace kw {

std::optional<PrefValue> MemoryStore::Get(std::string_view key) const {
  // The map's transparent comparator lets a string_view be looked up without building a
  // std::string; Set builds one just for a new key.
  auto it = values_.find(key);
  if (it == values_.end()) return std::nullopt;
  return it->second;
}

void MemoryStore::Set(std::string_view key, PrefValue value) {
  auto it = values_.find(key);
  if (it == values_.end()) {
    values_.emplace(std::string(key), value);
  } else {
    it->second = value;
  }
}

void MemoryStore::Delete(std::string_view key) {
  auto it = values_.find(key);
  if (it != values_.end()) values_.erase(it);
}

void MemoryStore::DeleteAll() { values_.clear(); }

std::vector<std::string> MemoryStore::Keys() const {
  std::vector<std::string> keys;
  for (auto& [k, v] : values_) keys.push_back(k);
  return keys;
}

}  // namespace kw
