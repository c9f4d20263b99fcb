#pragma once
// The level funnel as every mode reports it: "Start_Level_N", "Complete_Level_N" and
// "Fail_Level_N" (N the shown level number), each to the services that take it.
class LevelEvents {
 public:
  // First service "Start_Level_N"; progression Start "Start_Level_N"; second service
  // {"Level_N":"Start"}.
  static void LevelStarted(int shownLevelNumber);
  // First service "Complete_Level_N"; progression Complete; second service {"Level_N":"Complete"}.
  static void LevelCompleted(int shownLevelNumber);
  // First service "Fail_Level_N".
  static void LevelFailed(int shownLevelNumber);
};
