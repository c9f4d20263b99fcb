#include "patrol/CarIdentity.h"

#include "engine_api/Random.h"
#include "engine_api/Transform.h"
#include "engine_api/World.h"
#include "patrol_hud/MainGameTutorialController.h"

void CarIdentity::OnEnable() {
  // The lesson wants a driver who needs the whole pull-over and arrest routine.
  if (MainGameTutorialController::isMainGameTutorialLevel())
    _CarState = CarState::Bad;
  else
    _CarState = static_cast<CarState>(kw::Random::Range(0, 3));
  if (_carID && !_carID->_NoPlate.empty())
    _NoPlate = _carID->_NoPlate[kw::Random::Range(0, static_cast<int>(_carID->_NoPlate.size()))];
}

void CarIdentity::OnDisable() {
  // A recycled car must not carry the previous driver into its next life.
  if (auto* driver = _CharacterRef.Get()) world().Destroy(driver);
  _CharacterRef.Reset();
}

void CarIdentity::OnScanComplete(const kw::Prefab& _Character) {
  if (!_Character || !_CharacterPos) return;
  // A car scanned twice keeps one driver in the seat.
  if (auto* previous = _CharacterRef.Get()) world().Destroy(previous);
  _CharacterRef = world().Instantiate(_Character, &_CharacterPos->transform(), true);
}
