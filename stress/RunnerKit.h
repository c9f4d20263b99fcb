#pragma once
// What the stress runners share: their command line (--seconds, --runs, --seed), batches run in
// child processes so that a crash is counted and reported with the seed that replays it instead
// of ending the run, resident memory, and the report printed at the end in the style of the
// benchmarks: one "name value" pair per line.
//
// A runner is a loop of deterministic cases: case i of seed s is always the same input, so a
// reported crash is replayed by `--seed s --first i --runs 1`.
#include <malloc.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iostream>
#include <random>
#include <string>
#include <vector>

namespace stress {

struct RunnerOptions {
  double seconds = 10;       // wall time budget; 0 = until --runs cases ran
  std::uint64_t runs = 0;    // cases to run; 0 = as many as the time allows
  std::uint64_t first = 0;   // number of the first case (to replay one)
  std::uint64_t seed = 1;
  std::uint64_t batch = 500;  // cases per child process
};

inline RunnerOptions ParseRunnerOptions(int argc, char** argv, const char* usage) {
  RunnerOptions o;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    auto next = [&](const char* name) -> std::string {
      if (i + 1 >= argc) {
        std::cerr << name << " needs a value\n" << usage << "\n";
        std::exit(2);
      }
      return argv[++i];
    };
    try {
      if (a == "--seconds") o.seconds = std::stod(next("--seconds"));
      else if (a == "--runs") o.runs = std::stoull(next("--runs"));
      else if (a == "--first") o.first = std::stoull(next("--first"));
      else if (a == "--seed") o.seed = std::stoull(next("--seed"));
      else if (a == "--batch") o.batch = std::max<std::uint64_t>(1, std::stoull(next("--batch")));
      else {
        std::cerr << "unknown option " << a << "\n" << usage << "\n";
        std::exit(2);
      }
    } catch (const std::exception&) {
      std::cerr << "bad value for " << a << "\n" << usage << "\n";
      std::exit(2);
    }
  }
  if (o.seconds <= 0 && o.runs == 0) o.runs = 1000;
  return o;
}

// The random source of case `index` of `seed`.
inline std::mt19937_64 CaseRandom(std::uint64_t seed, std::uint64_t index) {
  std::seed_seq seq{static_cast<std::uint32_t>(seed), static_cast<std::uint32_t>(seed >> 32),
                    static_cast<std::uint32_t>(index), static_cast<std::uint32_t>(index >> 32)};
  return std::mt19937_64(seq);
}

// Resident memory of this process, in kilobytes.
inline long ResidentKb() {
  std::ifstream statm("/proc/self/statm");
  long size = 0, resident = 0;
  statm >> size >> resident;
  return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

// Bytes the allocator has handed out and not had back, in KB: beside the resident size it tells a
// leak (both grow) from memory the allocator keeps in its free lists (only the resident size grows).
inline long HeapInUseKb() {
  const struct mallinfo2 m = mallinfo2();
  return static_cast<long>((m.uordblks + m.hblkhd) / 1024);
}

// What one batch of cases found; the child sends it back through a pipe.
struct BatchResult {
  std::uint64_t ran = 0;       // cases that ran to their end
  std::uint64_t failures = 0;  // cases whose check failed (answered wrong, lost a write...)
  std::uint64_t firstFailure = ~0ull;
};

// Runs cases first.. in child processes of `batch` cases each, until the time or the count runs
// out. `runCase(index)` returns false when the case's check failed (it prints why). A child that
// dies is a crash: counted, and the batch's range is printed for replaying.
struct Totals {
  std::uint64_t runs = 0, failures = 0, crashes = 0;
  double seconds = 0;
};

inline Totals RunInBatches(const RunnerOptions& o, const std::function<void()>& setUpChild,
                           const std::function<bool(std::uint64_t)>& runCase) {
  Totals t;
  const auto start = std::chrono::steady_clock::now();
  auto elapsed = [&] {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  };
  std::uint64_t next = o.first;
  const std::uint64_t end = o.runs ? o.first + o.runs : ~0ull;
  while (next < end && (o.seconds <= 0 || elapsed() < o.seconds)) {
    const std::uint64_t from = next, to = std::min(end, next + o.batch);
    int pipeFd[2];
    if (::pipe(pipeFd) != 0) break;
    std::cout.flush();
    const pid_t child = ::fork();
    if (child == 0) {
      ::close(pipeFd[0]);
      setUpChild();
      BatchResult r;
      for (std::uint64_t i = from; i < to; ++i) {
        if (o.seconds > 0 && elapsed() >= o.seconds) break;
        if (!runCase(i)) {
          ++r.failures;
          if (r.firstFailure == ~0ull) r.firstFailure = i;
        }
        ++r.ran;
      }
      std::cout.flush();
      (void)!::write(pipeFd[1], &r, sizeof r);
      ::_exit(0);  // no destructors: the world of the batch goes with the process
    }
    ::close(pipeFd[1]);
    BatchResult r;
    const bool got = ::read(pipeFd[0], &r, sizeof r) == static_cast<ssize_t>(sizeof r);
    ::close(pipeFd[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    if (!got || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
      ++t.crashes;
      std::cout << "crash: a case from " << from << " to " << to - 1 << " of seed " << o.seed
                << " ended the process (status " << status << "); replay with --seed " << o.seed
                << " --first " << from << " --runs " << (to - from) << "\n";
      next = to;
      continue;
    }
    t.runs += r.ran;
    t.failures += r.failures;
    if (r.failures)
      std::cout << "failure: first at case " << r.firstFailure << " of seed " << o.seed << "\n";
    next = from + r.ran;
    if (r.ran < to - from) break;  // the child ran out of time
  }
  t.seconds = elapsed();
  return t;
}

// The report: one "name value" per line, after a title line.
inline void Report(const char* title, const std::vector<std::pair<std::string, std::string>>& rows) {
  std::cout << "---- " << title << "\n";
  for (const auto& [name, value] : rows) std::printf("%-18s %s\n", name.c_str(), value.c_str());
  std::fflush(stdout);
}

}  // namespace stress
