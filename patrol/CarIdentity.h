#pragma once
// Who drives a traffic car: its number plate, the driver's standing and the seat where the
// driver's model sits once the car has been scanned. Rolled afresh on every activation.
#include <memory>
#include <string>

#include "engine_api/Component.h"
#include "engine_api/GameObject.h"
#include "engine_api/Object.h"
#include "engine_api/Prefab.h"
#include "patrol/CarID.h"

class CarIdentity : public kw::Component {
 public:
  enum class CarState { Good = 0, Avg = 1, Bad = 2 };

  std::shared_ptr<const CarID> _carID;
  std::string _NoPlate;
  kw::Ref<kw::GameObject> _CharacterPos;   // the driver's seat
  kw::Ref<kw::GameObject> _CharacterRef;   // the seated driver model, once scanned
  CarState _CarState = CarState::Good;

  void OnEnable() override;
  void OnDisable() override;

  // Seats a copy of the driver model in the car.
  void OnScanComplete(const kw::Prefab& _Character);
};
