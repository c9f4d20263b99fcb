// Mutation runner for the command line: argument lists drawn from every option of the game with
// good, edge and hostile values (and bytes flipped in them), read by the game's own parser. Each
// must either start the game with every value in its documented range, print help or version
// (status 0), or be refused with status 2 and a message; anything else is a fault.
//
//   fuzz_command_line --seconds 300      a long run (CI runs it for a few seconds)
#include <cmath>
#include <sstream>

#include "app/CommandLine.h"
#include "stress/RunnerKit.h"

namespace {

const char* const kOptions[] = {
    "--headless", "--seed", "--data-dir", "--assets", "--frames", "--script", "--fps", "--bot",
    "--bot-levels", "--verbose", "--show-fps", "--width", "--height", "--screenshot", "--window",
    "--ads", "--remote", "--remote-fetch", "--offline", "--memory-mb", "--service-seed",
    "--consent", "--review", "--help", "--version", "--fullscreen", "--windowed",
    "--analytics-unavailable", "--shadows", "--msaa", "-v", "-h", "--nonsense", "-x", "--"};

const char* const kValues[] = {
    "0", "1", "60", "-1", "1e3", "nan", "inf", "-inf", "18446744073709551615",
    "18446744073709551616", "9223372036854775808", "99999999999999999999999", "2147483648", "0x10",
    " 5", "5 ", "", "=", "=1", "-", "/", "/tmp", "/no/such/file", "fill=nan", "latency=1-0",
    "latency=nan", "duration=inf", "autoclose=2", "pause=1", "errors=204|-1", "errors=1e300",
    "mediation.rewarded.fill=0", "rewarded.=1", ".fill=1", "revenue=1e300", "network=",
    "Is_Show_Add_Ads=true", "=true", "success", "later", "required", "error", "1.5", "1e-400",
    "--fps", "\xff\xfe", "160", "8192", "8193", "on", "off", "auto", "4", "64", "65"};

std::string Flip(std::string v, std::mt19937_64& rng) {
  if (v.empty() || rng() % 4) return v;
  v[rng() % v.size()] = static_cast<char>(rng() % 256);
  return v;
}

bool InRange(const AppOptions& o, const PlatformOptions& p) {
  return std::isfinite(o.fps) && o.fps >= 1 && o.fps <= 1000 && o.width >= 160 &&
         o.width <= 8192 && o.height >= 160 && o.height <= 8192 && o.botLevels >= 0 &&
         o.frames >= -1 && p.memoryMb >= 1;
}

bool RunCase(std::uint64_t seed, std::uint64_t index) {
  auto rng = stress::CaseRandom(seed, index);
  std::vector<std::string> args{"kerbwatch"};
  const int count = static_cast<int>(rng() % 6);
  for (int i = 0; i < count; ++i) {
    args.push_back(Flip(kOptions[rng() % std::size(kOptions)], rng));
    if (rng() % 4) args.push_back(Flip(kValues[rng() % std::size(kValues)], rng));
  }
  std::vector<const char*> argv;
  for (auto& a : args) argv.push_back(a.c_str());
  AppOptions o;
  PlatformOptions p;
  std::ostringstream out, err;
  const auto status = ParseCommandLine(static_cast<int>(argv.size()), argv.data(), o, p, out, err);
  std::string line;
  for (auto& a : args) line += " '" + a + "'";
  if (!status) {
    if (InRange(o, p)) return true;
    std::cout << "case " << index << ": accepted out-of-range values:" << line << "\n";
    return false;
  }
  if (*status == 0 && !out.str().empty()) return true;
  if (*status == 2 && !err.str().empty()) return true;
  std::cout << "case " << index << ": status " << *status << " without its message:" << line
            << "\n";
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  const auto o = stress::ParseRunnerOptions(
      argc, argv, "fuzz_command_line [--seconds S] [--runs N] [--first I] [--seed S]");
  const auto t = stress::RunInBatches(
      o, [] {}, [&](std::uint64_t i) { return RunCase(o.seed, i); });
  stress::Report("fuzz_command_line", {{"runs", std::to_string(t.runs)},
                                       {"crashes", std::to_string(t.crashes)},
                                       {"wrong answers", std::to_string(t.failures)},
                                       {"seconds", std::to_string(t.seconds)}});
  return t.crashes || t.failures ? 1 : 0;
}
