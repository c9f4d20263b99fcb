#pragma once
// The table of rewarded-ad reward codes: what each code grants, the event it reports and the
// custom-event path it sends. A code with no row grants nothing and reports nothing.
#include <functional>
#include <string>
#include <vector>

class RewardRoute {
 public:
  struct Row {
    int code;
    const char* eventName;
    std::vector<std::string> path;
  };

  // The row of a code, or null.
  static const Row* Find(int code);
  // Applies the row's reward operations, then sends its event and its path.
  static void Grant(int code);

  // Rows whose reward belongs to a mode's own garage or customization (codes 9-12) reach it
  // through the operation that mode installs for the run when its controller wakes.
  static void InstallOperation(int code, std::function<void()> operation);

 private:
  static void ApplyOperations(int code);
};
