#pragma once
// An item hidden on the driver's body (a gun or a knife), found by holding the scanner over it.
#include "engine_api/Component.h"

enum class PropType : int { good = 0, bad = 1 };
enum class Prop : int { gun = 0, knife = 1 };

class BodySearchProp : public kw::Component {
 public:
  PropType propType = PropType::bad;  // held, not read
  Prop prop = Prop::gun;
  // Found already: its reveal has begun, so the scanner never counts it again.
  bool revealed = false;
};
