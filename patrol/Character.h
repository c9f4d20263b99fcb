#pragma once
// One citizen who can sit behind the wheel: true and forged licence data, portrait and model.
#include <string>

#include "engine_api/Prefab.h"

struct Character {
  std::string name;
  std::string licenseExpiry;
  std::string wrongName;
  std::string wrongLicenseExpiry;
  std::string _Image;  // sprite name of the portrait
  kw::Prefab _Model;   // the driver's 3D model
};
