/*
 * Lookups keyed by the level's objective, with no state kept between calls. A value outside 0 to 5
 * gets neutral results: empty text, no sign and no bar progress. A level with such a value could
 * not be finished, so LevelScript_CS checks IsKnown and falls back to SimpleLevel before it uses
 * the others.
 */
#include "speed_scan/LevelObjective.h"

bool objective::IsKnown(int value) { return value >= 0 && value <= 5; }

const char* objective::Text(LevelObjective o) {
  switch (o) {
    case LevelObjective::Tutorial: return "Tutorial Level";
    case LevelObjective::SimpleLevel: return "Scan 2 Cars";
    case LevelObjective::isSmokeCar: return "Stop the cars emitting smoke.";
    case LevelObjective::isFireCar: return "Stop the cars on fire";
    case LevelObjective::isOverSpeeder: return "Stop the over speeder with spike";
    case LevelObjective::isBackupArrest: return "Pull over the car with police backup behind it";
  }
  return "";
}

int objective::Sign(LevelObjective o) {
  if (o == LevelObjective::isSmokeCar) return 0;
  if (o == LevelObjective::isFireCar) return 1;
  return -1;
}

float objective::BarIncrease(LevelObjective o, CarType judged, float fill) {
  switch (o) {
    case LevelObjective::Tutorial:
    case LevelObjective::SimpleLevel:
      return 0.5f;
    case LevelObjective::isSmokeCar:
      if (judged == CarType::IsSmokeCar) return 1.0f;
      return fill <= 0.5f ? 0.5f : 0.25f;
    case LevelObjective::isFireCar:
      if (judged == CarType::isFireCar) return 1.0f;
      return fill >= 0.5f ? 0.5f : 0.25f;
    case LevelObjective::isOverSpeeder:
      if (judged == CarType::isOverSpeeder) return 1.0f;
      // Other cars stall the bar at half: 0, 0.25, 0.5, then nothing more. The level needs the
      // over-speeder itself, whose 1.0 fills the bar from any level.
      return fill < 0.5f ? 0.25f : 0.0f;
    case LevelObjective::isBackupArrest:
      return 1.0f;
  }
  return 0.0f;
}
