#pragma once
// Sits on a fail scene's object: each time the fail scene shows, the story's fail is reported
// once.
#include "engine_api/Component.h"

class FireBaseEvent_Story : public kw::Component {
 public:
  static constexpr const char* kEventName = "Story_Level_Fail";
  void OnEnable() override;
};
