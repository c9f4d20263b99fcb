#pragma once
// The citizens drawn as drivers: entries 0-6 drive good and average cars, 7-10 the bad ones.
#include <vector>

#include "patrol/Character.h"

struct CitizenID {
  std::vector<Character> _character;
};
