#pragma once
// The persisted key-value store on disk: one SQLite file in a directory, in WAL mode. Every write
// is committed when made (a killed run keeps it); Save() also checkpoints it into the main file.
// A damaged or unreadable file is moved aside to "<file>.damaged-<timestamp>" with one log line
// naming both paths, and a fresh store is started; when even that fails the store keeps working
// in memory and says so.
#include <map>
#include <string>

#include "engine_api/PlayerPrefs.h"

struct sqlite3;
struct sqlite3_stmt;

namespace kw {

class SqliteStore : public KeyValueStore {
 public:
  static constexpr const char* kFileName = "prefs.sqlite";

  explicit SqliteStore(const std::string& directory);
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
  // Where a damaged file was moved at open; empty when none was.
  const std::string& setAsidePath() const { return setAside_; }

 private:
  bool Open(std::string& error);
  void Close();
  bool Exec(const char* sql, std::string& error);
  void SetAside(const std::string& reason);
  void ReportWriteFailure(const char* what);

  std::string path_;
  std::string setAside_;
  sqlite3* db_ = nullptr;
  sqlite3_stmt* upsert_ = nullptr;
  sqlite3_stmt* erase_ = nullptr;
  std::map<std::string, PrefValue, std::less<>> cache_;
  bool writeFailureReported_ = false;
};

// $XDG_DATA_HOME/kerbwatch, or ~/.local/share/kerbwatch.
std::string DefaultDataDir();

}  // namespace kw
