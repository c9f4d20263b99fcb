#pragma once
// The driver records of the patrol scene (plates, description lines, citizens, dialogue), read
// from assets/patrol/identities.json and checked: an error names the file, the field and what
// was expected.
#include <memory>
#include <string>

#include "engine_api/Math.h"
#include "engine_api/Model.h"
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

// How a figure stands where it is put: which person model, its pose, hair variant and facing.
struct WorldFigureLook {
  const char* model = "person.driver";
  kw::FigurePose pose = kw::FigurePose::Sitting;
  int variant = 0;
  float yaw = 0;     // degrees, turning the figure on its spot
};

// A driver figure (seated by default: the prefab's origin is the seat) in the given colours, with
// the "LetGo", "Letgo", "Fine" and "Arrest" states nodding its "Head".
kw::Prefab MakeDriverModel(const std::string& name, const kw::Color& skin, const kw::Color& shirt,
                           const WorldFigureLook& look = {},
                           const kw::Color& trousers = kw::Color{0.22f, 0.26f, 0.36f, 1});
