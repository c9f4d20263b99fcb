#pragma once
// What the patrol world hands to the HUD builder of the same scene. BuildPatrolWorld runs first
// and fills these; BuildPatrolHud reads them to stock the garage and the scan-result panel.
// Header only, so either builder can land first.
#include <memory>
#include <string>
#include <vector>

#include "engine_api/Prefab.h"
#include "engine_api/World.h"
#include "patrol/CarID.h"
#include "patrol/CitizenID.h"
#include "patrol/DriverDialogues.h"

struct PatrolWorldLinks {
  std::vector<kw::Prefab> patrolCars;  // the garage's cars, in car-index order
  std::shared_ptr<const CarID> carDetails;
  std::shared_ptr<const CitizenID> citizens;
  std::shared_ptr<const DriverDialogues> dialogues;
  kw::Prefab policeModel;    // the officer at the wheel of a police car in traffic
  std::string policeRender;  // the officer's picture
};

// One per world; the patrol scene's builders overwrite it at every load.
inline PatrolWorldLinks& WorldHudLinks(kw::World& world) {
  return world.Statics<PatrolWorldLinks>();
}
