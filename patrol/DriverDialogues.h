#pragma once
// What drivers say after a scan, and the short reactions shown after a verdict.
#include <string>
#include <vector>

struct DriverDialogues {
  std::vector<std::string> goodDialogue;
  std::vector<std::string> fineDialogue;
  std::vector<std::string> badDialogue;
  std::vector<std::string> goodMoodtext;
  std::vector<std::string> avgPlayerMoodText;
  std::vector<std::string> badPlayerMoodText;
  std::vector<std::string> avgDriverMoodText;
  std::vector<std::string> badDriverMoodText;
};
