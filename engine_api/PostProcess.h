#pragma once
// The post-processing switch of a camera: which look profile the window applies, and how much.
#include <string>

#include "engine_api/Component.h"

namespace kw {

// The post-processing of a camera: on with the component's enabled flag, with a named profile
// of the content ("Default", "Night").
class PostProcess : public Component {
 public:
  std::string profile;
  float weight = 1.0f;
};

}  // namespace kw
