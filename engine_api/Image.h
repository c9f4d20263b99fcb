#pragma once
// An interface picture: a named sprite of the look table (drawn by the window), its fill for
// bars and dials.
#include <string>

#include "engine_api/Graphic.h"

namespace kw {

enum class ImageType { Simple, Sliced, Filled };
enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

class Image : public Graphic {
 public:
  std::string sprite;  // named sprite of the content ("" = plain rectangle of the colour)
  ImageType type = ImageType::Simple;
  FillMethod fillMethod = FillMethod::Horizontal;
  int fillOrigin = 0;  // Horizontal: 0 left, 1 right; Vertical: 0 bottom, 1 top; Radial: 0 bottom..
  bool fillClockwise = true;
  bool preserveAspect = false;

  float fillAmount() const { return fillAmount_; }
  void SetFillAmount(float amount);  // kept in [0, 1]; NaN counts as 0

 private:
  float fillAmount_ = 1.0f;
};

}  // namespace kw
