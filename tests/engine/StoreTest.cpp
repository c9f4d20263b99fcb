// The persisted store: types and defaults, durability against a killed process, damaged files.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <set>

#include "engine/MemoryStore.h"
#include "engine/SqliteStore.h"
#include "engine_api/PlayerPrefs.h"
#include "tests/support/TestWorld.h"

using namespace kw;
namespace fs = std::filesystem;

namespace {

// Exercises the SQLite-backed key-value store, with the memory one beside it, on real files in a
// fresh temporary directory. Most tests write through one store object, then close it, kill its
// process, or damage or block its file, and open a second store on the same directory to compare
// what comes back. Forked children stand in for a killed game and for a player without root's
// rights, and report to the test over a pipe. The directory is deleted with its TempDir, so a
// store on it is declared after it and closes first.
struct TempDir {
  fs::path path;
  TempDir() {
    path = fs::temp_directory_path() /
           ("kw-store-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    // Process ids are reused, and a folder left by an earlier run would bring its old store file
    // into this test.
    fs::remove_all(path);
    fs::create_directories(path);
  }
  ~TempDir() { fs::remove_all(path); }
  // Tells apart the directories of one process, as the damage tests make a new one for each case.
  static inline int counter = 0;
};

// The rules every store keeps, on both kinds.
TEST(Store, TypesDefaultsAndKeysOnBothStores) {
  TempDir dir;
  std::vector<std::pair<std::string, std::shared_ptr<KeyValueStore>>> stores = {
      {"memory", std::make_shared<MemoryStore>()},
      {"sqlite", std::make_shared<SqliteStore>(dir.path.string())}};
  for (auto& [kind, store] : stores) {
    SCOPED_TRACE(kind);
    // PlayerPrefs calls name no store, so the world built with this option decides which one they
    // reach.
    test::TestWorldOptions o;
    o.store = store;
    test::TestWorld tw(o);
    PlayerPrefs::SetInt("Cash", 0);
    PlayerPrefs::SetFloat("Volume", 0.35f);
    // Keys are case-sensitive: "Cash" and "cash" hold separate values, and "CASH" is not there at
    // all.
    PlayerPrefs::SetInt("cash", 7);
    EXPECT_TRUE(PlayerPrefs::HasKey("Cash"));  // a stored 0 is a key
    EXPECT_FALSE(PlayerPrefs::HasKey("CASH"));
    EXPECT_EQ(PlayerPrefs::GetInt("Cash", 5), 0);
    EXPECT_EQ(PlayerPrefs::GetInt("cash"), 7);
    EXPECT_EQ(PlayerPrefs::GetInt("Missing"), 0);
    EXPECT_EQ(PlayerPrefs::GetInt("Missing", 3), 3);
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("Volume"), 0.35f);
    // A read with the other type gives the default.
    EXPECT_EQ(PlayerPrefs::GetInt("Volume", -1), -1);
    // "Cash" holds the integer 0 here, and it must not be converted to 0.0f.
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("Cash", 2.5f), 2.5f);
    PlayerPrefs::SetFloat("Cash", 1.5f);  // retyped by a write
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("Cash"), 1.5f);
    PlayerPrefs::DeleteKey("cash");
    EXPECT_FALSE(PlayerPrefs::HasKey("cash"));
    PlayerPrefs::Save();
  }
}

TEST(Store, ValuesComeBackExactlyAfterReopening) {
  TempDir dir;
  {
    SqliteStore s(dir.path.string());
    ASSERT_TRUE(s.persistent());
    // The lowest 32-bit integer, written as a subtraction because the literal 2147483648 does not
    // fit an int before the minus is applied.
    s.Set("Int", std::int32_t{-2147483647 - 1});
    s.Set("Float", 0.1f);
    // The quotes and the semicolon would break a statement that had the key pasted into its text.
    s.Set("Odd key ' \" ;", std::int32_t{42});
  }
  // The first store ended with the block above, so these values can only come from the file.
  SqliteStore s(dir.path.string());
  EXPECT_EQ(std::get<std::int32_t>(*s.Get("Int")), -2147483647 - 1);
  // Compared exactly, since 0.1f has no exact decimal or binary form and a trip through rounded
  // text could change its last bit.
  EXPECT_EQ(std::get<float>(*s.Get("Float")), 0.1f);
  EXPECT_EQ(std::get<std::int32_t>(*s.Get("Odd key ' \" ;")), 42);
}

TEST(Store, AWriteSurvivesTheProcessBeingKilledRightAfterIt) {
  TempDir dir;
  int ready[2];
  ASSERT_EQ(::pipe(ready), 0);
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    ::close(ready[0]);
    // Opened after the fork, because an SQLite connection must not be carried from one process
    // into another.
    SqliteStore s(dir.path.string());
    s.Set("FirstLaunch", std::int32_t{1});
    s.Set("Cash", std::int32_t{1250});
    // The byte is sent after both writes have returned, so the parent needs no sleep to know when
    // to kill.
    const char ok = 'w';
    (void)!::write(ready[1], &ok, 1);
    for (;;) ::pause();  // killed here, without any clean shutdown
  }
  ::close(ready[1]);
  // The parent has closed its own writing end, so a child that dies early makes the read return 0
  // and fail here instead of waiting forever.
  char got = 0;
  ASSERT_EQ(::read(ready[0], &got, 1), 1);
  ::close(ready[0]);
  ::kill(child, SIGKILL);
  // Waiting until the child is gone also means that its file locks are released before the store
  // is opened again.
  int status = 0;
  ::waitpid(child, &status, 0);
  ASSERT_TRUE(WIFSIGNALED(status));

  SqliteStore s(dir.path.string());
  // What a killed process leaves behind must open as a healthy store, not be taken for a damaged
  // one.
  EXPECT_TRUE(s.setAsidePath().empty());
  ASSERT_TRUE(s.Get("Cash"));
  EXPECT_EQ(std::get<std::int32_t>(*s.Get("Cash")), 1250);
  EXPECT_EQ(std::get<std::int32_t>(*s.Get("FirstLaunch")), 1);
}

TEST(Store, ADamagedFileIsSetAsideAndAFreshStoreStarts) {
  struct Case {
    const char* name;
    // Gets the path of a store file that does not exist yet, so each case makes the file as well
    // as damaging it.
    std::function<void(const fs::path&)> damage;
  };
  const Case cases[] = {
      {"random bytes",
       [](const fs::path& p) {
         std::ofstream(p, std::ios::binary) << std::string(4096, '\x5a') << "not a database";
       }},
      {"a real file with its pages scribbled over",
       [](const fs::path& p) {
         {
           // The inner block closes this store before the damage is done, so that no open
           // connection can write over it.
           SqliteStore s(p.parent_path().string());
           for (int i = 0; i < 400; ++i) s.Set("Key" + std::to_string(i), std::int32_t{i});
         }
         // Opening for reading and writing keeps the contents, where writing alone would empty the
         // file.
         std::fstream f(p, std::ios::in | std::ios::out | std::ios::binary);
         // Bytes 4096 to 7095 are overwritten. The first page stays whole, so the file still
         // begins like a real database and the damage has to be found further in.
         f.seekp(4096);  // the header of the second page
         f << std::string(3000, '\x01');
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    const fs::path file = dir.path / SqliteStore::kFileName;
    c.damage(file);
    // Read before the store opens, because opening it moves the file away.
    const std::string before = [&] {
      std::ifstream in(file, std::ios::binary);
      return std::string(std::istreambuf_iterator<char>(in), {});
    }();
    test::TestWorld tw;  // captures the log line
    SqliteStore s(dir.path.string());
    EXPECT_TRUE(s.persistent());
    ASSERT_FALSE(s.setAsidePath().empty());
    EXPECT_NE(s.setAsidePath().find(file.string() + ".damaged-"), std::string::npos);
    std::ifstream aside(s.setAsidePath(), std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(aside), {}), before) << "kept as it was";
    const auto lines = tw.LinesSince(0, "is damaged");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find(file.string()), std::string::npos);
    EXPECT_NE(lines[0].find(s.setAsidePath()), std::string::npos);
    s.Set("Cash", std::int32_t{10});
    // Opened while the first store is still open: the new file already holds the write and is not
    // set aside in its turn.
    SqliteStore again(dir.path.string());
    EXPECT_EQ(std::get<std::int32_t>(*again.Get("Cash")), 10);
    EXPECT_TRUE(again.setAsidePath().empty());
  }
}

TEST(Store, AnUnusableDirectoryFallsBackToMemoryWithAClearError) {
  TempDir dir;
  // A plain file stands where the directory should be. Unlike a missing permission, this stops
  // root too.
  const fs::path blocker = dir.path / "file-not-dir";
  std::ofstream(blocker) << "x";
  test::TestWorld tw;
  SqliteStore s(blocker.string());
  EXPECT_FALSE(s.persistent());
  EXPECT_FALSE(s.openError().empty());
  s.Set("Cash", std::int32_t{3});
  EXPECT_EQ(std::get<std::int32_t>(*s.Get("Cash")), 3);
  EXPECT_EQ(tw.CountLogged("kept in memory"), 1u);
}

// Runs `open` in a child process as a player without root's rights (root reads any file, so a
// permission could not fail otherwise) and hands back what it wrote.
std::string AsPlayer(const std::function<std::string()>& open) {
  int out[2];
  if (::pipe(out) != 0) return "pipe failed";
  const pid_t child = ::fork();
  if (child == 0) {
    ::close(out[0]);
    // The group is changed first, since a process that has given up root can no longer change it.
    // If either call fails the child says nothing, and the caller's check for "unusable|" fails.
    if (::getuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) ::_exit(3);
    // The child leaves through _exit and never returns into the test, where its copy of the
    // TempDir would delete the folder the parent still has to check.
    const std::string said = open();
    (void)!::write(out[1], said.data(), said.size());
    ::_exit(0);
  }
  ::close(out[1]);
  std::string said;
  char buf[512];
  // Read to the end before waiting for the child, which could otherwise block on a full pipe while
  // the parent waits for it.
  for (ssize_t n; (n = ::read(out[0], buf, sizeof buf)) > 0;) said.append(buf, static_cast<std::size_t>(n));
  ::close(out[0]);
  int status = 0;
  ::waitpid(child, &status, 0);
  return said;
}

std::string Bytes(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// A store holding the player's progress that this run cannot use is not damaged: it is left
// exactly as it is (nothing moved aside, nothing fresh started, no journal of its own left
// behind, which a read-only file would pass its rights on to), the store says why, and the
// progress is there for the next run that can use it.
TEST(Store, ALockedUnreadableOrReadOnlyStoreIsLeftUntouched) {
  struct Case {
    const char* name;
    // Runs in the test's own process, after a healthy store has been written and closed.
    std::function<void(const fs::path& dir, const fs::path& file)> block;
    const char* reason;  // a part of openError()
  };
  const Case cases[] = {
      {"unreadable file",
       [](const fs::path&, const fs::path& f) { fs::permissions(f, fs::perms::none); },
       "can be read and written"},
      {"read-only file",
       [](const fs::path&, const fs::path& f) {
         fs::permissions(f, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
       },
       "cannot be written"},
      {"read-only journal index",
       [](const fs::path&, const fs::path& f) {
         // SQLite keeps this shared index beside a database that uses a write-ahead log.
         const fs::path shm = f.string() + "-shm";
         std::ofstream(shm) << "";
         // Nobody may write it, so the child is refused whether the file belongs to it or to root.
         fs::permissions(shm, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
       },
       "-shm cannot be written"},
      {"journal index is a folder",
       [](const fs::path&, const fs::path& f) { fs::create_directory(f.string() + "-shm"); },
       "cannot be written"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    const fs::path file = dir.path / SqliteStore::kFileName;
    { SqliteStore(dir.path.string()).Set("cashPref", std::int32_t{777}); }
    // The player owns the folder and the file; the case takes a right away.
    ::chown(dir.path.c_str(), 65534, 65534);
    ::chown(file.c_str(), 65534, 65534);
    const std::string before = Bytes(file);
    c.block(dir.path, file);
    auto names = [&] {
      std::set<std::string> in;
      for (auto& e : fs::directory_iterator(dir.path)) in.insert(e.path().filename().string());
      return in;
    };
    // Listed after the block, because two of the cases add the -shm entry themselves.
    const std::set<std::string> found = names();
    const std::string said = AsPlayer([&] {
      SqliteStore s(dir.path.string(), 100);
      // Three fields joined by bars: the state, the error, and the path set aside. With nothing
      // set aside the text ends in a bar.
      return std::string(s.persistent() ? "persistent" : "unusable") + "|" + s.openError() + "|" +
             s.setAsidePath();
    });
    EXPECT_EQ(said.rfind("unusable|", 0), 0u) << said;
    EXPECT_NE(said.find(c.reason), std::string::npos) << said;
    EXPECT_EQ(said.back(), '|') << "nothing was set aside: " << said;
    EXPECT_EQ(Bytes(file), before);
    EXPECT_EQ(names(), found) << "the folder is left as it was found";
    // The index may be a file, a folder or absent, and remove_all accepts all three.
    fs::remove_all(file.string() + "-shm");
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
    SqliteStore again(dir.path.string());
    ASSERT_TRUE(again.Get("cashPref"));
    EXPECT_EQ(std::get<std::int32_t>(*again.Get("cashPref")), 777);
  }
}

TEST(Store, AStoreLockedByAnotherProgramIsWaitedForThenReportedAndKept) {
  TempDir dir;
  { SqliteStore(dir.path.string()).Set("cashPref", std::int32_t{777}); }
  const fs::path file = dir.path / SqliteStore::kFileName;
  // A second connection plays the other program, opened directly so that it can hold a lock for as
  // long as the test likes.
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
  // Setting each value to itself makes the transaction a writing one without changing the
  // progress.
  ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE; UPDATE prefs SET ivalue = ivalue", nullptr,
                         nullptr, nullptr),
            SQLITE_OK);
  {
    SqliteStore s(dir.path.string(), 100);
    EXPECT_FALSE(s.persistent());
    EXPECT_NE(s.openError().find("another program holds the file"), std::string::npos)
        << s.openError();
    EXPECT_TRUE(s.setAsidePath().empty());
  }
  // Ends the transaction and its lock, which the next store needs in order to open.
  sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(other);
  SqliteStore after(dir.path.string());
  EXPECT_TRUE(after.persistent());
  EXPECT_EQ(std::get<std::int32_t>(*after.Get("cashPref")), 777);
}

// A damaged file that cannot be moved aside (its folder is not writable) is not deleted either.
TEST(Store, ADamagedFileThatCannotBeMovedIsNotDeleted) {
  // Only the file is handed to the player, not the folder. Renaming needs the right to write in
  // the folder, so the move fails although the file itself can be written.
  TempDir dir;
  const fs::path file = dir.path / SqliteStore::kFileName;
  std::ofstream(file, std::ios::binary) << std::string(4096, '\x5a');
  ::chown(file.c_str(), 65534, 65534);
  const std::string said = AsPlayer([&] {
    SqliteStore s(dir.path.string(), 100);
    std::string lines;
    for (auto& l : s.openMessages()) lines += l + "\n";
    return std::string(s.persistent() ? "persistent" : "unusable") + "|" + lines;
  });
  EXPECT_EQ(said.rfind("unusable|", 0), 0u) << said;
  EXPECT_NE(said.find("could not be moved aside"), std::string::npos) << said;
  EXPECT_NE(said.find("nothing was deleted"), std::string::npos) << said;
  EXPECT_EQ(Bytes(file), std::string(4096, '\x5a'));
}

TEST(Store, DefaultDataDirFollowsXdg) {
  const char* old = std::getenv("XDG_DATA_HOME");
  // Copied because setenv may invalidate the pointer from getenv. After this, the old pointer only
  // tells whether the variable was set.
  const std::string saved = old ? old : "";
  ::setenv("XDG_DATA_HOME", "/tmp/xdg-test", 1);
  EXPECT_EQ(DefaultDataDir(), "/tmp/xdg-test/kerbwatch");
  ::unsetenv("XDG_DATA_HOME");
  ::setenv("HOME", std::getenv("HOME") ? std::getenv("HOME") : "/root", 1);
  EXPECT_EQ(DefaultDataDir(), std::string(std::getenv("HOME")) + "/.local/share/kerbwatch");
  // If it was not set before, the unsetenv above has already restored that.
  if (old) ::setenv("XDG_DATA_HOME", saved.c_str(), 1);
}

}  // namespace
