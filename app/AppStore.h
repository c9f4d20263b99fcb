#pragma once
// The app's persisted store and where it lives.
#include <memory>
#include <string>

namespace kw {
class KeyValueStore;
class SqliteStore;
}  // namespace kw

// $XDG_DATA_HOME/kerbwatch, else ~/.local/share/kerbwatch.
std::string DefaultAppDataDir();
// The store file in `dataDir`; null with the reason in `error` when it cannot be used. A store
// that falls back to memory would lose the player's progress at exit, and a locked or unreadable
// one still holds that progress: the app stops rather than play on either.
std::shared_ptr<kw::SqliteStore> OpenAppStore(const std::string& dataDir, std::string* error);
// Logs what the store said while it opened (a damaged file set aside), once the world's log
// sinks exist: the store opens before the world, which is built on it.
void LogStoreOpening(const kw::SqliteStore& store);
