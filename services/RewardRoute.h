#pragma once
// The table of rewarded-ad reward codes: what each code grants, the event it reports and the
// custom-event path it sends. A code with no row grants nothing and reports nothing; so does a
// code whose controller is not in the loaded scene (see services/RewardOperations.h).
#include <string>
#include <vector>

#include "services/RewardCode.h"

class RewardRoute {
 public:
  struct Row {
    RewardCode code;
    const char* eventName;
    std::vector<std::string> path;
    bool (*grant)();  // the code's operations, looked up on the loaded scene when it runs
  };

  // The row of a code, or null.
  static const Row* Find(int code);
  // Applies the row's reward operations, then sends its event and its path; nothing at all when
  // the row's controller is not in the loaded scene. True when the reward was granted.
  static bool Grant(int code);
};
