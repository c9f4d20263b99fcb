#pragma once
// Kind of a car on the road: the player's patrol car, ordinary traffic, the chase runaway, and the
// special cars of the speed-scan mode.
enum class CarType {
  PoliceCar = 0,
  TrafficCar = 1,
  ChaseCar = 2,
  RewardedCar = 3,
  IsSmokeCar = 4,
  isFireCar = 5,
  isOverSpeeder = 6,
  isBackupArrestCar = 7,
};
