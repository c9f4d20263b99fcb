#pragma once
// The driver's licence card of the stop-and-search mode: the green and red result marks of the
// photo and of the ID, and the card's ID line. The marks stay on until the scene is reloaded.
#include "engine_api/GameObject.h"
#include "engine_api/Object.h"
#include "engine_api/UI.h"
#include "frame/SceneSingleton.h"

class LicenseComponents_SS : public SceneSingleton<LicenseComponents_SS> {
 public:
  kw::Ref<kw::GameObject> greenImageCharPic, redImageCharPic, matchImageCharPic, noMatchImageCharPic;
  kw::Ref<kw::GameObject> greenImageID, redImageID, matchImageID, noMatchImageID;
  kw::Ref<kw::Text> nameText;  // held, not written by the logic
  kw::Ref<kw::Text> idText;
};
