#pragma once
// The settings panel's vsync switch: a button whose caption says the setting ("VSYNC: ON") and
// whose tap flips it. The setting is the application's (stored across launches); the window
// applies it at once, and headless it is only stored.
#include "engine_api/Component.h"

namespace kw {
class Text;
}

class VsyncSwitch : public kw::Component {
 public:
  kw::Ref<kw::Text> caption;

  void OnEnable() override { ShowSetting(); }
  void Flip();

 private:
  void ShowSetting();
};
