#pragma once
// The speed class of a speed-scan car, which decides its speed, its badge, its record's prompt
// lines and which verdict suits its driver. (Not the patrol driver's standing, CarIdentity's own.)
enum class CarState { Good = 0, Fine = 1, Bad = 2 };
