#pragma once
// An interface label: its text, size, style and alignment.
#include <string>

#include "engine_api/Graphic.h"

namespace kw {

enum class TextAnchor {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight
};
enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };

// A label. Texts do not catch touches unless asked (raycastTarget) or they carry a handler.
class Text : public Graphic {
 public:
  Text() {
    color = Color::Black();
    raycastTarget = false;
  }
  std::string text;
  int fontSize = 14;  // canvas units
  FontStyle fontStyle = FontStyle::Normal;
  TextAnchor alignment = TextAnchor::UpperLeft;
  bool bestFit = false;
  int resizeTextMinSize = 10;
  int resizeTextMaxSize = 40;
  std::string font;  // named font of the content ("" = the default font)
};

}  // namespace kw
