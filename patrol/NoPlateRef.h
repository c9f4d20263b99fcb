#pragma once
// The HUD's number-plate panel: hidden by scale 0, shown over the scanned car with its plate text
// and the green scan meter.
#include "engine_api/GameObject.h"
#include "engine_api/Object.h"
#include "engine_api/UI.h"
#include "frame/SceneSingleton.h"

class NoPlateRef : public SceneSingleton<NoPlateRef> {
 public:
  kw::Ref<kw::GameObject> NoPlateParent;
  kw::Ref<kw::Text> _NoPlateText;
  kw::Ref<kw::Image> noPlateGreen;
};
