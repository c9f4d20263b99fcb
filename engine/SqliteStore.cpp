/*
 * Keeps preferences in a memory cache and mirrors changes into an SQLite file. The constructor
 * opens the file, checks it and loads it; a damaged file is moved aside once and a fresh one
 * tried, and if no file can be used db_ ends up null. Reads come from the cache alone, while
 * writes go to the cache first and then to the file if there is one, so a failed write does not
 * change what the run sees.
 */
#include "engine/SqliteStore.h"

#include <sqlite3.h>

#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <system_error>
#include <utility>
#include <vector>

#include "engine_api/Debug.h"
#include "engine_api/World.h"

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

SqliteStore::SqliteStore(const std::string& directory, int busyTimeoutMs)
    : busyTimeoutMs_(busyTimeoutMs) {
  std::error_code ec;
  fs::create_directories(directory, ec);
  path_ = (fs::path(directory) / kFileName).string();
  std::string error;
  OpenResult result = Open(error);
  if (result == OpenResult::Damaged) {
    // The connection has to let go of the files before they are renamed. A second verdict of
    // damage becomes Unusable, so setting aside happens at most once.
    Close();
    result = SetAside(error) ? Open(error) : OpenResult::Unusable;
    if (result == OpenResult::Damaged) result = OpenResult::Unusable;  // a fresh file is not
  }
  if (result == OpenResult::Ok) return;
  // SQLite can hand out a handle even when opening fails, so it is closed here; the null db_ then
  // makes later calls memory-only. The cache is emptied because Open may fail after loading rows.
  Close();
  cache_.clear();
  openError_ = error;
  Report("The store " + path_ + " cannot be used (" + error +
         "); it was left as it is, and settings and progress are kept in memory for this run only");
}

SqliteStore::~SqliteStore() {
  if (db_) {
    // Folds the write-ahead log into the main file and truncates it. The error is ignored because
    // committed changes then stay in the log for the next open.
    std::string ignored;
    Exec("PRAGMA wal_checkpoint(TRUNCATE)", ignored);
  }
  Close();
}

void SqliteStore::Report(const std::string& line) {
  openMessages_.push_back(line);
  if (World::CurrentOrNull()) {
    Debug::LogError(line);
  } else {
    openMessagesLogged_ = false;
  }
}

bool SqliteStore::Exec(const char* sql, std::string& error) {
  char* msg = nullptr;
  if (sqlite3_exec(db_, sql, nullptr, nullptr, &msg) == SQLITE_OK) return true;
  error = msg ? msg : sqlite3_errmsg(db_);
  sqlite3_free(msg);
  return false;
}

// Only SQLite's own verdict that the file is damaged moves it aside. A lock, a permission, a
// read-only file or an I/O error says nothing about the player's progress, which is still there.
SqliteStore::OpenResult SqliteStore::Failed(std::string& error, const std::string& what) {
  // The low byte of an extended code is its primary code: SQLITE_READONLY_DIRECTORY, 1544, gives
  // 8, which is SQLITE_READONLY. Open leaves a failed handle open so that its error can be read
  // here.
  const int code = db_ ? (sqlite3_extended_errcode(db_) & 0xff) : SQLITE_NOMEM;
  if (error.empty()) error = db_ ? sqlite3_errmsg(db_) : "out of memory";
  if (!what.empty()) error = what + ": " + error;
  if (code == SQLITE_CORRUPT || code == SQLITE_NOTADB) return OpenResult::Damaged;
  if (code == SQLITE_BUSY || code == SQLITE_LOCKED)
    error += " (another program holds the file; waited " + std::to_string(busyTimeoutMs_) + " ms)";
  else if (code == SQLITE_READONLY)
    error += " (the file or its journal cannot be written: check their permissions)";
  else if (code == SQLITE_CANTOPEN || code == SQLITE_PERM || code == SQLITE_AUTH)
    error += " (check that the folder and the file can be read and written)";
  return OpenResult::Unusable;
}

SqliteStore::OpenResult SqliteStore::Open(std::string& error) {
  cache_.clear();
  error.clear();
  // A file this run cannot read and write is not handed to SQLite: it would fall back to reading
  // and create the journals with the file's own rights, read-only ones, which would keep the store
  // unusable after the player puts the file's rights right. The folder is left as it was found.
  for (const char* suffix : {"", "-wal", "-shm"}) {
    const std::string file = path_ + suffix;
    std::error_code ec;
    // symlink_status sees the link itself, so a dangling link is refused below rather than passed
    // over as missing. A missing file is normal: SQLite creates it.
    const auto status = fs::symlink_status(file, ec);
    if (!fs::exists(status)) continue;
    if (!fs::is_regular_file(fs::status(file, ec))) {
      error = "open: " + file + " is not a file (the file or its journal cannot be written)";
      return OpenResult::Unusable;
    }
    if (::access(file.c_str(), R_OK | W_OK) != 0) {
      error = "open: " + file + " cannot be written or read (" + std::strerror(errno) +
              "; check that the folder and the file can be read and written)";
      return OpenResult::Unusable;
    }
  }
  if (sqlite3_open_v2(path_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                      nullptr) != SQLITE_OK)
    return Failed(error, "open");
  // Set before the first statement, so that one already waits for a lock instead of failing at
  // once.
  sqlite3_busy_timeout(db_, busyTimeoutMs_);
  if (!Exec("PRAGMA journal_mode=WAL", error) || !Exec("PRAGMA synchronous=NORMAL", error))
    return Failed(error, "");
  // A damaged file often opens fine; the check finds it before the game reads wrong values.
  sqlite3_stmt* check = nullptr;
  if (sqlite3_prepare_v2(db_, "PRAGMA quick_check", -1, &check, nullptr) != SQLITE_OK)
    return Failed(error, "integrity check");
  // quick_check gives one row reading ok for a sound file, else rows describing problems; the
  // first row is enough to decide.
  int rc = sqlite3_step(check);
  if (rc != SQLITE_ROW) {
    sqlite3_finalize(check);
    return Failed(error, "integrity check");
  }
  // The text pointer dies with the statement, so it is copied before the finalize.
  const auto* text = sqlite3_column_text(check, 0);
  const std::string verdict = text ? reinterpret_cast<const char*>(text) : "";
  sqlite3_finalize(check);
  if (verdict != "ok") {
    error = "integrity check: " + verdict;
    return OpenResult::Damaged;
  }
  if (!Exec("CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, "
            "kind INTEGER NOT NULL, ivalue INTEGER, fvalue REAL)",
            error))
    return Failed(error, "");
  sqlite3_stmt* all = nullptr;
  if (sqlite3_prepare_v2(db_, "SELECT key, kind, ivalue, fvalue FROM prefs", -1, &all,
                         nullptr) != SQLITE_OK)
    return Failed(error, "read");
  while ((rc = sqlite3_step(all)) == SQLITE_ROW) {
    const auto* k = reinterpret_cast<const char*>(sqlite3_column_text(all, 0));
    // The length is asked for after the text, so it counts the bytes of that very text, and keys
    // with embedded zeros survive.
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
  // The loop also stops on errors; without this test a partly loaded cache would pass for the
  // whole store.
  if (rc != SQLITE_DONE) return Failed(error, "read");
  // One committed write now: a file (or its journal) that can only be read would otherwise lose
  // every write of the run behind a single log line.
  if (!Exec("CREATE TABLE IF NOT EXISTS opened (id INTEGER PRIMARY KEY CHECK (id = 1), "
            "count INTEGER NOT NULL);"
            "INSERT INTO opened (id, count) VALUES (1, 1) "
            "ON CONFLICT(id) DO UPDATE SET count = count + 1",
            error))
    return Failed(error, "test write");
  // Both statements live until Close. The numbered parameters appear in the insert and the update,
  // so each is bound once. If the second prepare fails, Close finalizes the first.
  if (sqlite3_prepare_v2(db_,
                         "INSERT INTO prefs (key, kind, ivalue, fvalue) VALUES (?1, ?2, ?3, ?4) "
                         "ON CONFLICT(key) DO UPDATE SET kind = ?2, ivalue = ?3, fvalue = ?4",
                         -1, &upsert_, nullptr) != SQLITE_OK ||
      sqlite3_prepare_v2(db_, "DELETE FROM prefs WHERE key = ?1", -1, &erase_, nullptr) !=
          SQLITE_OK)
    return Failed(error, "prepare");
  return OpenResult::Ok;
}

void SqliteStore::Close() {
  // Statements go before the connection, which SQLite keeps alive while any are unfinalized. The
  // pointers are nulled, so this works after a partial Open and when called twice.
  if (upsert_) sqlite3_finalize(upsert_);
  if (erase_) sqlite3_finalize(erase_);
  upsert_ = erase_ = nullptr;
  if (db_) sqlite3_close_v2(db_);
  db_ = nullptr;
}

// Moves the damaged file and its journals aside. Nothing is ever deleted: if a move fails, the
// store stays unusable and the files stay where they are for someone to look at.
bool SqliteStore::SetAside(const std::string& reason) {
  std::string target = path_ + ".damaged-" + Timestamp();
  std::error_code ec;
  // A name taken within the same second gets a number, beginning with -2. The journal name is
  // tested too, as a rename would replace that file.
  for (int n = 2; fs::exists(target, ec) || fs::exists(target + "-wal", ec); ++n)
    target = path_ + ".damaged-" + Timestamp() + "-" + std::to_string(n);
  // The journals first: a journal left behind by a moved file would be read into the fresh one.
  std::vector<std::pair<std::string, std::string>> moved;
  for (const char* suffix : {"-wal", "-shm", ""}) {
    const std::string from = path_ + suffix, to = target + suffix;
    if (!fs::exists(fs::symlink_status(from, ec))) continue;
    fs::rename(from, to, ec);
    if (ec) {
      // Undone in reverse, so journals already moved rejoin the main file, which may need commits
      // held in them. back is separate to keep the first error in ec for the message.
      for (auto it = moved.rbegin(); it != moved.rend(); ++it) {
        std::error_code back;
        fs::rename(it->second, it->first, back);
      }
      Report("The store " + path_ + " is damaged (" + reason + ") and could not be moved aside (" +
             from + ": " + ec.message() + "); nothing was deleted");
      return false;
    }
    moved.emplace_back(from, to);
  }
  setAside_ = target;
  Report("The store " + path_ + " is damaged (" + reason + "); moved it to " + target +
         " and started a fresh store");
  return true;
}

void SqliteStore::ReportWriteFailure(const char* what) {
  // One log line per run, or a full disk would log at every Set. Callers have made sure db_ is not
  // null.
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
  // A string_view need not end in a zero byte, so its length is passed; SQLITE_TRANSIENT makes
  // SQLite take its own copy.
  sqlite3_bind_text(upsert_, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
  // Bindings outlast a reset, so all four are set each time, and the unused value column gets
  // null: changing a key from int to float clears its old ivalue.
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
  // Each write was committed when made; this moves the log's content into the main file and syncs
  // it.
  if (db_ && !Exec("PRAGMA wal_checkpoint(FULL)", error)) ReportWriteFailure("save");
}

std::string DefaultDataDir() {
  // A variable that is set but empty counts as unset. Without a usable one, the data goes to the
  // temporary folder, which the system may clear.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
    return (fs::path(xdg) / "kerbwatch").string();
  if (const char* home = std::getenv("HOME"); home && *home)
    return (fs::path(home) / ".local" / "share" / "kerbwatch").string();
  return (fs::temp_directory_path() / "kerbwatch").string();
}

}  // namespace kw
