#pragma once
// Immediate-mode labels of the interface pass: components call GUI::Label from OnGUI, in screen
// pixels (origin top left, y down); the frontend draws this frame's list over the UI. Headless
// the list is kept all the same, so tests can read what a frame drew.
#include <span>
#include <string>
#include <string_view>

#include "engine_api/Math.h"
#include "engine_api/UI.h"

namespace kw {

class World;

struct GUIStyle {
  int fontSize = 14;  // pixels
  Color color = Color::White();
  TextAnchor alignment = TextAnchor::UpperLeft;
};

struct GUILabel {
  Rect rect;
  std::string text;
  GUIStyle style;
};

class GUI {
 public:
  // Records a label for this frame in the current world. Only labels recorded during the
  // interface pass are drawn: the list is emptied as the pass begins.
  static void Label(const Rect& rect, std::string_view text, const GUIStyle& style = {});
  // The labels of the world's latest interface pass, in the order they were recorded.
  static std::span<const GUILabel> Labels(World& world);
};

}  // namespace kw
