#pragma once
// The stopped car of a stop-and-search level: the three viewpoints the sliding camera moves
// between (plate, driver, trunk side), the view into the open trunk, and the 3D texts on its
// number plates, which the level fills with the drawn plate at its start.
#include <vector>

#include "engine_api/Component.h"
#include "engine_api/GameObject.h"
#include "engine_api/Object.h"
#include "engine_api/Render.h"

class CarComponents_SS : public kw::Component {
 public:
  kw::Ref<kw::GameObject> leftTransform;      // plate viewpoint
  kw::Ref<kw::GameObject> rightTransform;     // trunk-side viewpoint
  kw::Ref<kw::GameObject> centerTransform;    // driver viewpoint
  kw::Ref<kw::GameObject> trunkCamTransform;  // looking into the open trunk
  kw::Ref<kw::GameObject> trunkProps;         // the loose items: shown only while the trunk is open
  std::vector<kw::Ref<kw::TextMesh>> numPlateTexts;
};
