#pragma once
// The app's persisted store and where it lives.
#include <memory>
#include <string>

namespace kw {
class KeyValueStore;
}

// $XDG_DATA_HOME/kerbwatch, else ~/.local/share/kerbwatch.
std::string DefaultAppDataDir();
// The store file in `dataDir`; null with the reason in `error` when it cannot be opened.
std::shared_ptr<kw::KeyValueStore> OpenAppStore(const std::string& dataDir, std::string* error);
