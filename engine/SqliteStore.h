#pragma once
// The persisted key-value store on disk: one SQLite file in a directory, in WAL mode. Every write
// is committed when made (a killed run keeps it); Save() also checkpoints it into the main file.
//
// At open the store reads every value, checks the file and makes one small committed write, so a
// store that could only be read (a read-only file or journal) is found before the game plays on
// it. What happens when something is wrong depends on what it is:
// - Damaged (SQLite reports it corrupt or not a database, or the check finds faults): the file and
//   its journals are moved aside to "<file>.damaged-<timestamp>" and a fresh store starts; one
//   line names both paths (openMessages()). If the move fails nothing is deleted and the store is
//   not usable.
// - Anything else (locked by another program past the wait, no permission, read-only, a missing
//   folder): the file is not touched, since the player's progress is in it. The store is then not
//   persistent(): it keeps values in memory and usable() is false with the reason in
//   openError(). The app refuses to run on such a store (app/AppStore.cpp).
#include <map>
#include <string>
#include <vector>

#include "engine_api/PlayerPrefs.h"

struct sqlite3;
struct sqlite3_stmt;

namespace kw {

class SqliteStore : public KeyValueStore {
 public:
  static constexpr const char* kFileName = "prefs.sqlite";
  // How long a store locked by another program is waited for, at open and at each write.
  static constexpr int kDefaultBusyTimeoutMs = 5000;

  explicit SqliteStore(const std::string& directory, int busyTimeoutMs = kDefaultBusyTimeoutMs);
  ~SqliteStore() override;
  SqliteStore(const SqliteStore&) = delete;
  SqliteStore& operator=(const SqliteStore&) = delete;

  std::optional<PrefValue> Get(std::string_view key) const override;
  void Set(std::string_view key, PrefValue value) override;
  void Delete(std::string_view key) override;
  void DeleteAll() override;
  std::vector<std::string> Keys() const override;
  void Save() override;

  const std::string& path() const { return path_; }
  bool persistent() const { return db_ != nullptr; }
  // Why the store could not be used, when it is not persistent(); empty otherwise.
  const std::string& openError() const { return openError_; }
  // Where a damaged file was moved at open; empty when none was.
  const std::string& setAsidePath() const { return setAside_; }
  // The lines the open logged (the set-aside notice, the reason it is not usable). They go to the
  // current world's log as they happen; opened before any world exists (as the app does, since
  // the world is built on the store) they wait here, and the app logs them once its log is up.
  const std::vector<std::string>& openMessages() const { return openMessages_; }
  bool openMessagesLogged() const { return openMessagesLogged_; }

 private:
  enum class OpenResult { Ok, Damaged, Unusable };
  OpenResult Open(std::string& error);
  OpenResult Failed(std::string& error, const std::string& what);
  void Close();
  bool Exec(const char* sql, std::string& error);
  bool SetAside(const std::string& reason);
  void Report(const std::string& line);
  void ReportWriteFailure(const char* what);

  std::string path_;
  std::string setAside_;
  std::string openError_;
  std::vector<std::string> openMessages_;
  bool openMessagesLogged_ = true;
  int busyTimeoutMs_;
  sqlite3* db_ = nullptr;
  sqlite3_stmt* upsert_ = nullptr;
  sqlite3_stmt* erase_ = nullptr;
  std::map<std::string, PrefValue, std::less<>> cache_;
  bool writeFailureReported_ = false;
};

// $XDG_DATA_HOME/kerbwatch, or ~/.local/share/kerbwatch.
std::string DefaultDataDir();

}  // namespace kw
