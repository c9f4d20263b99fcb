#include "engine/SqliteStore.h"

#include <sqlite3.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <system_error>

#include "engine_api/Debug.h"

namespace kw {

namespace fs = std::filesystem;

namespace {
std::string Timestamp() {
  std::time_t now = std::time(nullptr);
  std::tm tm{};
  gmtime_r(&now, &tm);
  char buf[32];
  std::strftime(buf, sizeof buf, "%Y%m%d-%H%M%S", &tm);
  return buf;
}
}  // namespace

SqliteStore::SqliteStore(const std::string& directory) {
  std::error_code ec;
  fs::create_directories(directory, ec);
  path_ = (fs::path(directory) / kFileName).string();
  std::string error;
  if (Open(error)) return;
  Close();
  SetAside(error);
  if (Open(error)) return;
  Close();
  cache_.clear();
  Debug::LogError("The store " + path_ + " cannot be opened (" + error +
                  "); settings and progress are kept in memory for this run only");
}

SqliteStore::~SqliteStore() {
  if (db_) {
    std::string ignored;
    Exec("PRAGMA wal_checkpoint(TRUNCATE)", ignored);
  }
  Close();
}

bool SqliteStore::Exec(const char* sql, std::string& error) {
  char* msg = nullptr;
  if (sqlite3_exec(db_, sql, nullptr, nullptr, &msg) == SQLITE_OK) return true;
  error = msg ? msg : sqlite3_errmsg(db_);
  sqlite3_free(msg);
  return false;
}

bool SqliteStore::Open(std::string& error) {
  cache_.clear();
  if (sqlite3_open_v2(path_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                      nullptr) != SQLITE_OK) {
    error = db_ ? sqlite3_errmsg(db_) : "out of memory";
    return false;
  }
  sqlite3_busy_timeout(db_, 2000);
  if (!Exec("PRAGMA journal_mode=WAL", error) || !Exec("PRAGMA synchronous=NORMAL", error))
    return false;
  // A damaged file often opens fine; the check finds it before the game reads wrong values.
  sqlite3_stmt* check = nullptr;
  if (sqlite3_prepare_v2(db_, "PRAGMA quick_check", -1, &check, nullptr) != SQLITE_OK) {
    error = sqlite3_errmsg(db_);
    return false;
  }
  int rc = sqlite3_step(check);
  std::string verdict =
      rc == SQLITE_ROW && sqlite3_column_text(check, 0)
          ? reinterpret_cast<const char*>(sqlite3_column_text(check, 0))
          : std::string(sqlite3_errmsg(db_));
  sqlite3_finalize(check);
  if (verdict != "ok") {
    error = "integrity check: " + verdict;
    return false;
  }
  if (!Exec("CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, "
            "kind INTEGER NOT NULL, ivalue INTEGER, fvalue REAL)",
            error))
    return false;
  sqlite3_stmt* all = nullptr;
  if (sqlite3_prepare_v2(db_, "SELECT key, kind, ivalue, fvalue FROM prefs", -1, &all,
                         nullptr) != SQLITE_OK) {
    error = sqlite3_errmsg(db_);
    return false;
  }
  while ((rc = sqlite3_step(all)) == SQLITE_ROW) {
    const auto* k = reinterpret_cast<const char*>(sqlite3_column_text(all, 0));
    const int bytes = sqlite3_column_bytes(all, 0);
    if (!k) continue;
    std::string key(k, static_cast<std::size_t>(bytes));
    if (sqlite3_column_int(all, 1) == 0) {
      cache_[key] = static_cast<std::int32_t>(sqlite3_column_int64(all, 2));
    } else {
      cache_[key] = static_cast<float>(sqlite3_column_double(all, 3));
    }
  }
  sqlite3_finalize(all);
  if (rc != SQLITE_DONE) {
    error = sqlite3_errmsg(db_);
    return false;
  }
  if (sqlite3_prepare_v2(db_,
                         "INSERT INTO prefs (key, kind, ivalue, fvalue) VALUES (?1, ?2, ?3, ?4) "
                         "ON CONFLICT(key) DO UPDATE SET kind = ?2, ivalue = ?3, fvalue = ?4",
                         -1, &upsert_, nullptr) != SQLITE_OK ||
      sqlite3_prepare_v2(db_, "DELETE FROM prefs WHERE key = ?1", -1, &erase_, nullptr) !=
          SQLITE_OK) {
    error = sqlite3_errmsg(db_);
    return false;
  }
  return true;
}

void SqliteStore::Close() {
  if (upsert_) sqlite3_finalize(upsert_);
  if (erase_) sqlite3_finalize(erase_);
  upsert_ = erase_ = nullptr;
  if (db_) sqlite3_close_v2(db_);
  db_ = nullptr;
}

void SqliteStore::SetAside(const std::string& reason) {
  std::string target = path_ + ".damaged-" + Timestamp();
  std::error_code ec;
  for (int n = 2; fs::exists(target, ec); ++n)
    target = path_ + ".damaged-" + Timestamp() + "-" + std::to_string(n);
  fs::rename(path_, target, ec);
  if (ec) {
    Debug::LogError("The store " + path_ + " is damaged (" + reason +
                    ") and could not be moved aside: " + ec.message());
    fs::remove(path_, ec);
  } else {
    setAside_ = target;
    Debug::LogError("The store " + path_ + " is damaged (" + reason + "); moved it to " +
                    target + " and started a fresh store");
  }
  // The journal files belong to the damaged file: keep them beside it, out of the new store's way.
  for (const char* suffix : {"-wal", "-shm"}) {
    const std::string side = path_ + suffix;
    if (!fs::exists(side, ec)) continue;
    if (setAside_.empty()) {
      fs::remove(side, ec);
    } else {
      fs::rename(side, setAside_ + suffix, ec);
    }
  }
}

void SqliteStore::ReportWriteFailure(const char* what) {
  if (writeFailureReported_) return;
  writeFailureReported_ = true;
  Debug::LogError(std::string("The store ") + path_ + " could not " + what + ": " +
                  sqlite3_errmsg(db_) + "; the value is kept in memory for this run");
}

std::optional<PrefValue> SqliteStore::Get(std::string_view key) const {
  auto it = cache_.find(key);
  if (it == cache_.end()) return std::nullopt;
  return it->second;
}

void SqliteStore::Set(std::string_view key, PrefValue value) {
  auto it = cache_.find(key);
  if (it == cache_.end()) {
    cache_.emplace(std::string(key), value);
  } else {
    it->second = value;
  }
  if (!db_) return;
  sqlite3_reset(upsert_);
  sqlite3_bind_text(upsert_, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
  if (std::holds_alternative<std::int32_t>(value)) {
    sqlite3_bind_int(upsert_, 2, 0);
    sqlite3_bind_int64(upsert_, 3, std::get<std::int32_t>(value));
    sqlite3_bind_null(upsert_, 4);
  } else {
    sqlite3_bind_int(upsert_, 2, 1);
    sqlite3_bind_null(upsert_, 3);
    sqlite3_bind_double(upsert_, 4, static_cast<double>(std::get<float>(value)));
  }
  if (sqlite3_step(upsert_) != SQLITE_DONE) ReportWriteFailure("write");
  sqlite3_reset(upsert_);
}

void SqliteStore::Delete(std::string_view key) {
  auto it = cache_.find(key);
  if (it != cache_.end()) cache_.erase(it);
  if (!db_) return;
  sqlite3_reset(erase_);
  sqlite3_bind_text(erase_, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
  if (sqlite3_step(erase_) != SQLITE_DONE) ReportWriteFailure("delete a key");
  sqlite3_reset(erase_);
}

void SqliteStore::DeleteAll() {
  cache_.clear();
  std::string error;
  if (db_ && !Exec("DELETE FROM prefs", error)) ReportWriteFailure("delete every key");
}

std::vector<std::string> SqliteStore::Keys() const {
  std::vector<std::string> keys;
  for (auto& [k, v] : cache_) keys.push_back(k);
  return keys;
}

void SqliteStore::Save() {
  std::string error;
  if (db_ && !Exec("PRAGMA wal_checkpoint(FULL)", error)) ReportWriteFailure("save");
}

std::string DefaultDataDir() {
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
    return (fs::path(xdg) / "kerbwatch").string();
  if (const char* home = std::getenv("HOME"); home && *home)
    return (fs::path(home) / ".local" / "share" / "kerbwatch").string();
  return (fs::temp_directory_path() / "kerbwatch").string();
}

}  // namespace kw
