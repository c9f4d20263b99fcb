/*
 * Picks the bot's answer to each driver from what the panels show, using per-standing counters in
 * place of random numbers. OnScan and OnAction each advance their own counter on every call and
 * use the remainder of the old count to vary the outcome, so the order and number of calls shape
 * later decisions. The licence and naming helpers are static and keep no state.
 */
#include "bot/DriverJudge.h"

namespace {
// The enum value is the slot in seen_ and actions_, which hold four entries, so a new standing
// needs longer arrays.
int Index(DriverStanding s) { return static_cast<int>(s); }

std::string Trim(const std::string& s) {
  const auto b = s.find_first_not_of(" \t\r\n");
  if (b == std::string::npos) return {};
  const auto e = s.find_last_not_of(" \t\r\n");
  return s.substr(b, e - b + 1);
}
}  // namespace

DriverStanding DriverJudge::StandingFromCard(const std::string& sprite) {
  if (sprite.find("Good") != std::string::npos) return DriverStanding::Good;
  if (sprite.find("Avg") != std::string::npos) return DriverStanding::Avg;
  if (sprite.find("Bad") != std::string::npos) return DriverStanding::Bad;
  return DriverStanding::Unknown;
}

const char* DriverJudge::Name(DriverStanding s) {
  switch (s) {
    case DriverStanding::Good: return "good";
    case DriverStanding::Avg: return "average";
    case DriverStanding::Bad: return "bad";
    case DriverStanding::Unknown: break;
  }
  return "unknown";
}

const char* DriverJudge::Name(ScanChoice c) {
  switch (c) {
    case ScanChoice::LetGo: return "let go";
    case ScanChoice::PullOver: return "pull over";
    case ScanChoice::Ram: return "ram";
  }
  return "?";
}

const char* DriverJudge::Name(ActionChoice c) {
  switch (c) {
    case ActionChoice::Release: return "release";
    case ActionChoice::Fine: return "fine";
    case ActionChoice::Arrest: return "arrest";
    case ActionChoice::CheckLicence: return "check licence";
  }
  return "?";
}

ScanChoice DriverJudge::OnScan(const ScanView& v) {
  // n is the count before this scan and grows whatever is chosen. Good drivers qualify for a
  // wave-on at n = 0, 3, 6, and bad ones for a ram at n = 2, 5, 8.
  const int n = seen_[Index(v.standing)]++;
  switch (v.standing) {
    case DriverStanding::Good:
      // Waving a car on only counts while the bar is under half, so a player does it early.
      if (v.letGoUsable && v.progress < 0.5 && n % 3 == 0) return ScanChoice::LetGo;
      return ScanChoice::PullOver;
    case DriverStanding::Bad:
      if (v.ramUnlocked && n % 3 == 2) return ScanChoice::Ram;
      return ScanChoice::PullOver;
    case DriverStanding::Avg:
    case DriverStanding::Unknown:
      break;
  }
  return ScanChoice::PullOver;
}

ActionChoice DriverJudge::OnAction(const ActionView& v) {
  const int n = actions_[Index(v.standing)]++;
  // The lesson of the first level leaves only one button usable.
  if (!v.releaseUsable && !v.fineUsable && v.arrestUsable) return ActionChoice::Arrest;
  // Every third driver once the licence check is open has their papers looked at.
  if (v.licenceUnlocked && (n + licencesChecked_) % 3 == 1) {
    // Counting the check shifts the remainder, so the next call for the same standing does not ask
    // again: with n = 1 and no checks the sum is 1, then n = 2 and one check make 3.
    ++licencesChecked_;
    return ActionChoice::CheckLicence;
  }
  ActionChoice want = ActionChoice::Fine;
  switch (v.standing) {
    case DriverStanding::Good: want = n % 2 == 0 ? ActionChoice::Release : ActionChoice::Fine; break;
    case DriverStanding::Avg: want = n % 4 == 3 ? ActionChoice::Release : ActionChoice::Fine; break;
    case DriverStanding::Bad: want = n % 5 == 4 ? ActionChoice::Fine : ActionChoice::Arrest; break;
    case DriverStanding::Unknown: want = ActionChoice::Fine; break;
  }
  // The order must match ActionChoice; want is never CheckLicence here, which would index past the
  // end.
  const bool usable[] = {v.releaseUsable, v.fineUsable, v.arrestUsable};
  if (usable[static_cast<int>(want)]) return want;
  // The strictest usable action wins: a release that is locked becomes an arrest when that button
  // works. With nothing usable, the first wish is returned anyway.
  for (ActionChoice c : {ActionChoice::Arrest, ActionChoice::Fine, ActionChoice::Release})
    if (usable[static_cast<int>(c)]) return c;
  return want;
}

std::string DriverJudge::NameInBubble(const std::string& bubble) {
  static const std::string kLead = "my name is ";
  const auto at = bubble.find(kLead);
  if (at == std::string::npos) return {};
  const auto from = at + kLead.size();
  const auto end = bubble.find(',', from);
  // The name runs to the next comma, or to the end of the text when there is none: "my name is Sam
  // , and" gives "Sam".
  return Trim(bubble.substr(from, end == std::string::npos ? std::string::npos : end - from));
}

LicenceVerdict DriverJudge::OnLicence(const std::string& bubble, const std::string& licenceName) {
  const std::string said = NameInBubble(bubble);
  if (said.empty()) return LicenceVerdict::Approve;  // nothing to hold the licence against
  // The match is exact apart from outer blanks, so a difference in case, or an empty licence name,
  // counts as forged.
  return said == Trim(licenceName) ? LicenceVerdict::Approve : LicenceVerdict::Forged;
}
