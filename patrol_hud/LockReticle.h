#pragma once
// The lock frame: four corner brackets round the car the radar has locked, as the camera sees
// it, so the player sees which car is being read while the plate panel sits beside it. Amber
// while the scan meter fills, green while the scan card about that car is up, hidden otherwise
// (nothing locked, the car pulled over or let go). It lives on the plate's canvas, under the
// HUD, so the scan card's panels draw over it and it never takes a touch.
#include "engine_api/Component.h"
#include "engine_api/Math.h"
#include "engine_api/Object.h"

namespace kw {
class Image;
class RectTransform;
}  // namespace kw

class LockReticle : public kw::Component {
 public:
  // Corner order: lower left, lower right, upper left, upper right. Each corner is an object
  // anchored at the canvas's lower left holding two bars: one across, one along the car's side.
  kw::Ref<kw::GameObject> corners[4];
  kw::Ref<kw::RectTransform> across[4], along[4];
  kw::Ref<kw::Image> bars[8];

  float padding = 16.0f;   // canvas units between the car's outline and the brackets
  float minHalf = 70.0f;   // the frame is never smaller than twice this, canvas units
  float thickness = 9.0f;  // of a bar, canvas units
  float armShare = 0.3f;   // a bar's length as a share of the framed side...
  float armMax = 80.0f;    // ...up to this many canvas units
  kw::Color scanning{0.95f, 0.79f, 0.3f, 1};
  kw::Color scanned{0.24f, 0.86f, 0.42f, 1};

  void LateUpdate() override;
  void ShowFields(kw::FieldSink& f) const override;

  bool shown() const { return shown_; }
  bool green() const { return green_; }

 private:
  void Show(bool on);
  bool shown_ = false, green_ = false;
  float lo_[2] = {0, 0}, hi_[2] = {0, 0};  // the framed box, canvas units
};
