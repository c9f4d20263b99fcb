#include "scenes/hud/MultiplierDial.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "patrol_hud/AnimationEventCaller.h"
#include "scenes/hud/HudWidgets.h"

using hud::Rgba;

const std::vector<MultiplierBand>& MultiplierBands() {
  static const std::vector<MultiplierBand> bands = {
      {2, 90, 60, Rgba(58, 123, 213)},  {3, 60, 35, Rgba(39, 174, 96)},  {4, 35, 12, Rgba(242, 163, 58)},
      {5, 12, -12, Rgba(214, 69, 65)},  {4, -12, -35, Rgba(242, 163, 58)}, {3, -35, -60, Rgba(39, 174, 96)},
      {2, -60, -90, Rgba(58, 123, 213)},
  };
  return bands;
}

int MultiplierAt(float needleDeg) {
  const auto& bands = MultiplierBands();
  const float a = std::clamp(needleDeg, bands.back().toDeg, bands.front().fromDeg);
  for (const MultiplierBand& b : bands)
    if (a <= b.fromDeg && a > b.toDeg) return b.multiplier;
  return bands.back().multiplier;
}

float NeedleAngleAt(float t) {
  const float half = kNeedleSwingSeconds * 0.5f;
  t = std::fmod(std::max(t, 0.0f), kNeedleSwingSeconds);
  const float share = t <= half ? t / half : 2.0f - t / half;  // 0 at the left end, 1 at the right
  return kNeedleSwingDeg - share * 2.0f * kNeedleSwingDeg;
}

kw::AnimationClip NeedleSwing() {
  kw::AnimationClip clip("NeedleSwing", kNeedleSwingSeconds, true);
  const float half = kNeedleSwingSeconds * 0.5f;
  clip.Rotation("", {{0.0f, {0, 0, kNeedleSwingDeg}}, {half, {0, 0, -kNeedleSwingDeg}},
                     {kNeedleSwingSeconds, {0, 0, kNeedleSwingDeg}}});
  clip.Event(0.0f, "SetNeedleXValue", MultiplierAt(kNeedleSwingDeg));
  // Where the swing crosses an edge, the band it enters reports. Across: the right-hand band;
  // back: the left-hand one.
  const auto& bands = MultiplierBands();
  auto timeAcross = [&](float deg) { return (kNeedleSwingDeg - deg) / (2 * kNeedleSwingDeg) * half; };
  for (std::size_t i = 0; i + 1 < bands.size(); ++i) {
    const float edge = bands[i].toDeg;
    if (std::abs(edge) >= kNeedleSwingDeg) continue;
    clip.Event(timeAcross(edge), "SetNeedleXValue", bands[i + 1].multiplier);
    clip.Event(kNeedleSwingSeconds - timeAcross(edge), "SetNeedleXValue", bands[i].multiplier);
  }
  return clip;
}

kw::GameObject* BuildMultiplierDial(kw::World& world, kw::GameObject* parent, kw::Vec2 centre, float radius) {
  constexpr float kPi = 3.14159265f;
  const kw::Vec2 disc{radius * 2, radius * 2};
  // Each band fills its circle clockwise from the left edge to its own right edge; drawn from
  // the rightmost band back, every band shows between its two edges.
  const auto& bands = MultiplierBands();
  for (std::size_t k = bands.size(); k-- > 0;) {
    auto* band = hud::Panel(world, parent, "Band" + std::to_string(k), {centre, disc}, bands[k].colour, "DialBand");
    band->type = kw::ImageType::Filled;
    band->fillMethod = kw::FillMethod::Radial360;
    band->fillOrigin = 3;  // left
    band->fillClockwise = true;
    band->SetFillAmount((90.0f - bands[k].toDeg) / 360.0f);
    band->raycastTarget = false;
  }
  // The face inside the ring: the upper half of a disc in the card's colour.
  auto* face = hud::Panel(world, parent, "Face", {centre, disc * 0.6f}, Rgba(30, 42, 68), "DialBand");
  face->type = kw::ImageType::Filled;
  face->fillMethod = kw::FillMethod::Radial360;
  face->fillOrigin = 3;
  face->SetFillAmount(0.5f);
  face->raycastTarget = false;
  for (std::size_t k = 0; k < bands.size(); ++k) {
    const float mid = (bands[k].fromDeg + bands[k].toDeg) * 0.5f * kPi / 180.0f;
    const float r = radius * 0.8f;
    const kw::Vec2 at = centre + kw::Vec2(-std::sin(mid) * r, std::cos(mid) * r);
    kw::Text* label = hud::Label(world, parent, "Zone" + std::to_string(k),
                                 "\xC3\x97" + std::to_string(bands[k].multiplier), {at, {110, 64}},
                                 static_cast<int>(radius * 0.15f));
    label->fontStyle = kw::FontStyle::Bold;
  }
  // The needle turns about its base, the hub, and ends inside the ring so the labels stay clear.
  kw::GameObject* needle = hud::Node(world, parent, "Needle", {centre, {30, radius * 0.66f}});
  needle->GetComponent<kw::RectTransform>()->pivot = {0.5f, 0.0f};
  hud::AddImage(needle, Rgba(245, 245, 250), "DialNeedle")->raycastTarget = false;
  hud::Panel(world, parent, "Hub", {centre, {64, 64}}, Rgba(255, 215, 64), "DialHub")->raycastTarget = false;
  needle->AddComponent<AnimationEventCaller>();
  hud::AddAnimator(needle, "NeedleController", {NeedleSwing()});
  needle->transform().SetLocalEulerAngles({0, 0, kNeedleSwingDeg});
  return needle;
}
