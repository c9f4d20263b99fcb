/*
 * Flips the application's vsync setting on a tap and rewrites the button's caption from the stored
 * value.
 */
#include "scenes/hud/VsyncSwitch.h"

#include "engine_api/Application.h"
#include "engine_api/UI.h"

void VsyncSwitch::Flip() {
  kw::Application::SetVSync(!kw::Application::vSync());
  ShowSetting();
}

void VsyncSwitch::ShowSetting() {
  if (kw::Text* text = caption.Get()) text->text = kw::Application::vSync() ? "VSYNC: ON" : "VSYNC: OFF";
}
