/*
 * Opens the SQLite store in a data folder, refusing one that is not persistent, and later passes
 * its opening messages to the error log.
 */
#include "app/AppStore.h"

#include "engine/SqliteStore.h"
#include "engine_api/Debug.h"

std::string DefaultAppDataDir() { return kw::DefaultDataDir(); }

std::shared_ptr<kw::SqliteStore> OpenAppStore(const std::string& dataDir, std::string* error) {
  auto store = std::make_shared<kw::SqliteStore>(dataDir);
  if (!store->persistent()) {
    if (error)
      *error = "the saved progress in " + store->path() + " cannot be used: " +
               store->openError() + "; it was left untouched";
    return nullptr;
  }
  return store;
}

void LogStoreOpening(const kw::SqliteStore& store) {
  // Messages the store reports as already logged are not repeated.
  if (store.openMessagesLogged()) return;
  for (const std::string& line : store.openMessages()) kw::Debug::LogError(line);
}
