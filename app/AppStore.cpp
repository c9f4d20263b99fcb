#include "app/AppStore.h"

#include "engine/SqliteStore.h"

std::string DefaultAppDataDir() { return kw::DefaultDataDir(); }

std::shared_ptr<kw::KeyValueStore> OpenAppStore(const std::string& dataDir, std::string* error) {
  auto store = std::make_shared<kw::SqliteStore>(dataDir);
  // A damaged file has already been set aside with its own message; a store that fell back to
  // memory would silently lose the player's progress at exit, so the app refuses to run on it.
  if (!store->persistent()) {
    if (error) *error = "the store in " + dataDir + " cannot be opened (see the message above)";
    return nullptr;
  }
  return store;
}
