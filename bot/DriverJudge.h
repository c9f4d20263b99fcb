#pragma once
// How the bot deals with a driver, from what the scan and action panels show: the driver's
// standing (the colour of the prompt card), the progress bar, and which buttons are unlocked.
// Good drivers are mostly waved on or released, average ones fined, bad ones arrested; the
// choices rotate so that every outcome turns up over a run, and depend on nothing but what was
// seen, so the same game gives the same decisions.
#include <string>

enum class DriverStanding { Good, Avg, Bad, Unknown };

enum class ScanChoice { LetGo, PullOver, Ram };
enum class ActionChoice { Release, Fine, Arrest, CheckLicence };
enum class LicenceVerdict { Approve, Forged };

// What the bot sees when the scan result is up.
struct ScanView {
  DriverStanding standing = DriverStanding::Unknown;
  double progress = 0;         // fill of the progress bar
  bool letGoUsable = true;     // the let-go button takes a tap
  bool ramUnlocked = false;    // the ram button shows no lock
};

// What the bot sees when the pulled-over driver's window is down.
struct ActionView {
  DriverStanding standing = DriverStanding::Unknown;
  bool releaseUsable = true;
  bool fineUsable = true;
  bool arrestUsable = true;
  bool licenceUnlocked = false;
};

class DriverJudge {
 public:
  // The standing a prompt card's look stands for ("PromptGood", "PromptAvg", "PromptBad").
  static DriverStanding StandingFromCard(const std::string& sprite);
  static const char* Name(DriverStanding s);
  static const char* Name(ScanChoice c);
  static const char* Name(ActionChoice c);

  ScanChoice OnScan(const ScanView& view);
  ActionChoice OnAction(const ActionView& view);
  // The driver says their name in the bubble ("Hi officer, my name is ... , and my license is
  // valid.."); a licence that names someone else is forged.
  static LicenceVerdict OnLicence(const std::string& bubble, const std::string& licenceName);
  // The name a driver gives in the licence bubble, or "" when the bubble says none.
  static std::string NameInBubble(const std::string& bubble);

 private:
  int seen_[4] = {0, 0, 0, 0};     // scans per standing
  int actions_[4] = {0, 0, 0, 0};  // pulled-over drivers per standing
  int licencesChecked_ = 0;
};
