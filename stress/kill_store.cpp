// Kill test for the store: a writer process opens the store, writes values one by one and tells
// after each committed write; it is killed (SIGKILL) at a random moment, from before the open to
// deep into its writes. The store must then open as it is (never set aside) and hold every write
// that was told as done.
//
//   kill_store --seconds 300      a long run (CI runs it for a few seconds)
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <thread>

#include "engine/SqliteStore.h"
#include "stress/RunnerKit.h"

namespace fs = std::filesystem;

namespace {

[[noreturn]] void Writer(const std::string& dir, int told, std::int32_t start) {
  kw::SqliteStore store(dir);
  if (!store.persistent()) ::_exit(3);
  for (std::int32_t n = start;; ++n) {
    store.Set("cashPref", n);
    store.Set("Key" + std::to_string(n % 500), n);
    if (n % 97 == 0) store.Save();
    (void)!::write(told, &n, sizeof n);
  }
}

struct Outcome {
  bool opened = true, setAside = false;
  std::uint64_t lost = 0;
};

// One kill: the store in `dir` already holds the writes up to `*last`; after it, up to the new one.
Outcome KillOnce(const std::string& dir, std::mt19937_64& rng, std::int32_t* last) {
  int pipeFd[2];
  if (::pipe(pipeFd) != 0) return {};
  const pid_t child = ::fork();
  if (child == 0) {
    ::close(pipeFd[0]);
    Writer(dir, pipeFd[1], *last + 1);
  }
  ::close(pipeFd[1]);
  std::this_thread::sleep_for(std::chrono::microseconds(rng() % 30000));
  ::kill(child, SIGKILL);
  int status = 0;
  ::waitpid(child, &status, 0);
  std::int32_t n = 0;
  while (::read(pipeFd[0], &n, sizeof n) == static_cast<ssize_t>(sizeof n)) *last = n;
  ::close(pipeFd[0]);

  Outcome out;
  kw::SqliteStore store(dir);
  out.opened = store.persistent();
  out.setAside = !store.setAsidePath().empty();
  if (*last > 0) {
    auto cash = store.Get("cashPref");
    if (!cash || std::get<std::int32_t>(*cash) < *last) ++out.lost;
    auto key = store.Get("Key" + std::to_string(*last % 500));
    if (!key || std::get<std::int32_t>(*key) < *last) ++out.lost;
  }
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  auto o = stress::ParseRunnerOptions(argc, argv,
                                      "kill_store [--seconds S] [--runs N] [--seed S]");
  const fs::path dir = fs::temp_directory_path() / ("kw-kill-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  std::uint64_t runs = 0, lost = 0, unopened = 0, setAside = 0;
  std::int32_t last = 0;
  const auto start = std::chrono::steady_clock::now();
  auto elapsed = [&] {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  };
  auto rng = stress::CaseRandom(o.seed, 0);
  while ((o.runs == 0 || runs < o.runs) && (o.seconds <= 0 || elapsed() < o.seconds)) {
    // Now and then a fresh store, so kills also land in the first open of an empty folder.
    if (rng() % 50 == 0) {
      fs::remove_all(dir);
      fs::create_directories(dir);
      last = 0;
    }
    const Outcome out = KillOnce(dir.string(), rng, &last);
    ++runs;
    lost += out.lost;
    unopened += out.opened ? 0 : 1;
    setAside += out.setAside ? 1 : 0;
    if (out.lost || !out.opened || out.setAside)
      std::cout << "kill " << runs << ": lost " << out.lost << (out.opened ? "" : ", did not open")
                << (out.setAside ? ", set aside" : "") << "\n";
  }
  fs::remove_all(dir);
  stress::Report("kill_store", {{"runs", std::to_string(runs)},
                                {"lost writes", std::to_string(lost)},
                                {"failed opens", std::to_string(unopened)},
                                {"set aside", std::to_string(setAside)},
                                {"seconds", std::to_string(elapsed())}});
  return lost || unopened || setAside ? 1 : 0;
}
