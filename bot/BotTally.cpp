/*
 * Formats the run's counters as one line of space-separated name and value pairs, in fixed order
 * and with no trailing space, so that further pairs can be appended after it.
 */
#include "bot/BotTally.h"

#include <sstream>

std::string BotTally::Summary() const {
  std::ostringstream s;
  s << "scans " << scans << " letgo " << letGo << " warnings " << warnings << " pulledover "
    << pulledOver << " release " << released << " fine " << fines << " adfine " << adFines
    << " arrest " << arrests << " ram " << rams << " licence-ok " << licencesApproved
    << " licence-forged " << licencesForged << " chase-offers " << chaseOffers << " chases "
    << chasesAccepted << " chases-won " << chasesWon << " ads " << rewardedAds << " ads-missing "
    << adsMissing;
  return s.str();
}
