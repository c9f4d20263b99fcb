#pragma once
// The plates and description lines shared by every traffic car. Each prompt list holds at least
// nine lines in three bands: 0-3 first line, 4-7 second line, 8.. third line.
#include <string>
#include <vector>

struct CarID {
  std::vector<std::string> _NoPlate;
  std::vector<std::string> _GoodPrompts;
  std::vector<std::string> _FinePrompts;
  std::vector<std::string> _BadPrompts;
};
