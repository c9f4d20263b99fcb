// The bot's reading of the driver panels: licences held against the driver's own words, the
// prompt card's standing, and the choices that only some buttons allow.
#include <gtest/gtest.h>

#include "bot/DriverJudge.h"

TEST(DriverJudge, LicenceIsForgedWhenItNamesSomeoneElse) {
  struct Case {
    const char* bubble;
    const char* licence;
    LicenceVerdict verdict;
  };
  const Case cases[] = {
      {"Hi officer, my name is Hugo Teaspoon , and my license is valid..", "Hugo Teaspoon", LicenceVerdict::Approve},
      {"Hi officer, my name is Vince Skidd , and my license is valid..", "Vinnie Skid", LicenceVerdict::Forged},
      {"Hi officer, my name is Priya Lanterne , and my license is valid..", " Priya Lanterne ", LicenceVerdict::Approve},
      {"Hi officer, my name is Ann , and my license is valid..", "Anna", LicenceVerdict::Forged},
      // Nothing said to compare with: the bot does not accuse anyone.
      {"", "Hugo Teaspoon", LicenceVerdict::Approve},
      {"Good evening.", "Hugo Teaspoon", LicenceVerdict::Approve},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bubble);
    EXPECT_EQ(DriverJudge::OnLicence(c.bubble, c.licence), c.verdict);
  }
}

TEST(DriverJudge, StandingComesFromThePromptCard) {
  EXPECT_EQ(DriverJudge::StandingFromCard("PromptGood"), DriverStanding::Good);
  EXPECT_EQ(DriverJudge::StandingFromCard("PromptAvg"), DriverStanding::Avg);
  EXPECT_EQ(DriverJudge::StandingFromCard("PromptBad"), DriverStanding::Bad);
  EXPECT_EQ(DriverJudge::StandingFromCard(""), DriverStanding::Unknown);
}

TEST(DriverJudge, ScanChoicesKeepToWhatTheButtonsAllow) {
  DriverJudge judge;
  // Bad drivers: every third one is rammed, but only once the ram button is unlocked.
  ScanView bad{DriverStanding::Bad, 0.0, true, false};
  for (int i = 0; i < 3; ++i) EXPECT_EQ(judge.OnScan(bad), ScanChoice::PullOver);
  bad.ramUnlocked = true;
  EXPECT_EQ(judge.OnScan(bad), ScanChoice::PullOver);
  EXPECT_EQ(judge.OnScan(bad), ScanChoice::PullOver);
  EXPECT_EQ(judge.OnScan(bad), ScanChoice::Ram);

  // Good drivers are waved on only while it still counts (bar under half) and the button works.
  DriverJudge fresh;
  EXPECT_EQ(fresh.OnScan({DriverStanding::Good, 0.6, true, false}), ScanChoice::PullOver);
  DriverJudge locked;
  EXPECT_EQ(locked.OnScan({DriverStanding::Good, 0.0, false, false}), ScanChoice::PullOver);
  DriverJudge early;
  EXPECT_EQ(early.OnScan({DriverStanding::Good, 0.2, true, false}), ScanChoice::LetGo);
}

TEST(DriverJudge, ActionChoicesFallBackToAUsableButton) {
  // The first level's lesson leaves only the arrest.
  DriverJudge lesson;
  for (DriverStanding s : {DriverStanding::Good, DriverStanding::Avg, DriverStanding::Bad})
    EXPECT_EQ(lesson.OnAction({s, false, false, true, false}), ActionChoice::Arrest);

  // Over a run every outcome comes up, and the licence only once it is unlocked.
  DriverJudge judge;
  bool seen[4] = {};
  for (int i = 0; i < 12; ++i)
    for (DriverStanding s : {DriverStanding::Good, DriverStanding::Avg, DriverStanding::Bad})
      seen[static_cast<int>(judge.OnAction({s, true, true, true, i >= 6}))] = true;
  for (bool s : seen) EXPECT_TRUE(s);
  DriverJudge noLicence;
  for (int i = 0; i < 12; ++i)
    EXPECT_NE(noLicence.OnAction({DriverStanding::Avg, true, true, true, false}), ActionChoice::CheckLicence);
}
