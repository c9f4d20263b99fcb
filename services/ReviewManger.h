#pragma once
// Runs the store's in-app review flow when its object first becomes active.
#include "engine_api/Component.h"

class ReviewManger : public kw::Component {
 public:
  void Start() override;
};
