#pragma once
// The one objective of a speed-scan level, and the rules that hang on it: the text of the
// objective box, the roadside sign, and how much each judged stop fills the objective bar.
#include "patrol/CarType.h"

enum class LevelObjective {
  Tutorial = 0,
  SimpleLevel = 1,
  isSmokeCar = 2,
  isFireCar = 3,
  isOverSpeeder = 4,
  isBackupArrest = 5,
};

namespace objective {
// True for the six objectives above.
bool IsKnown(int value);
// The objective box's text; "" for an unknown value.
const char* Text(LevelObjective o);
// Which roadside sign the level shows: 0 the smoke sign, 1 the fire sign, -1 none.
int Sign(LevelObjective o);
// What one judged stop of a car of type `judged` adds to a bar filled to `fill` (0 for an
// unknown objective). The smoke and fire rows compare in opposite directions on purpose: a
// smoke level is also finished by two ordinary cars, a fire level only by three.
float BarIncrease(LevelObjective o, CarType judged, float fill);
}  // namespace objective
