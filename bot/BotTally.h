#pragma once
// What the bot did over a run, counted from its own taps and from what it saw happen: the report's
// summary line.
#include <string>

struct BotTally {
  int scans = 0;
  int letGo = 0;        // waved on from the scan result
  int warnings = 0;     // public-address warnings given
  int pulledOver = 0;
  int released = 0;     // released after being pulled over
  int fines = 0;
  int adFines = 0;      // of the fines, collected with the five-times ticket
  int arrests = 0;
  int rams = 0;
  int licencesApproved = 0;
  int licencesForged = 0;  // licences found forged (the driver arrested)
  int chaseOffers = 0;
  int chasesAccepted = 0;
  int chasesWon = 0;
  int rewardedAds = 0;     // rewarded ads watched to the end
  int adsMissing = 0;      // rewarded ads asked for that never came

  std::string Summary() const;
};
