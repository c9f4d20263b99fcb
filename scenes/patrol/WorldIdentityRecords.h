#pragma once
// The driver records of the patrol scene (plates, description lines, citizens, dialogue), read
// from assets/patrol/identities.json and checked: an error names the file, the field and what
// was expected.
#include <memory>
#include <string>

#include "engine_api/Math.h"
#include "engine_api/Prefab.h"
#include "patrol/CarID.h"
#include "patrol/CitizenID.h"
#include "patrol/DriverDialogues.h"

struct WorldIdentityRecords {
  std::shared_ptr<CarID> carID;
  std::shared_ptr<CitizenID> citizens;
  std::shared_ptr<DriverDialogues> dialogues;
  kw::Prefab policeModel;
  std::string policeRender;
};

// Throws std::runtime_error on bad content.
WorldIdentityRecords LoadWorldIdentityRecords(const std::string& path);
WorldIdentityRecords ParseWorldIdentityRecords(const std::string& jsonText, const std::string& source);

// A seated driver figure in the given colour, with the "LetGo", "Letgo", "Fine" and "Arrest" states.
kw::Prefab MakeDriverModel(const std::string& name, const kw::Color& skin, const kw::Color& shirt);
