/*
 * Sends level starts and completions to three services through one helper, while failures go to
 * the first service alone.
 */
#include "services/LevelEvents.h"

#include <string>

#include "services/AppmetricaAnalytics.h"
#include "services/ProgressionAnalytics.h"
#include "services/firebasecall.h"

namespace {
// The first two services share one flat name and the third gets a path: for level 3 started,
// "Start_Level_3" and {"Level_3", "Start"}.
void Report(const char* prefix, kw::ProgressionStatus status, const char* pathEnd, int n) {
  const std::string name = prefix + std::to_string(n);
  if (auto* f = firebasecall::Instance()) f->Event(name);
  ProgressionAnalytics::NewProgressionEvent(status, name);
  AppmetricaAnalytics::ReportCustomEvent(AnalyticsType::GameData,
                                         {"Level_" + std::to_string(n), pathEnd});
}
}  // namespace

void LevelEvents::LevelStarted(int n) {
  Report("Start_Level_", kw::ProgressionStatus::Start, "Start", n);
}

void LevelEvents::LevelCompleted(int n) {
  Report("Complete_Level_", kw::ProgressionStatus::Complete, "Complete", n);
}

void LevelEvents::LevelFailed(int n) {
  if (auto* f = firebasecall::Instance()) f->Event("Fail_Level_" + std::to_string(n));
}
