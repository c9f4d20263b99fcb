#pragma once
// The level-complete multiplier: a half dial of coloured bands, each labelled with its
// multiplier, and a needle that swings across them. The band table below is the one source: the
// dial's bands and labels are laid out from it, and the needle's animation reports, at every band
// edge the needle crosses, the multiplier of the band it enters (through
// `AnimationEventCaller.SetNeedleXValue`), so the value shown is always the band under the needle.
//
// Angles are the needle's z rotation in degrees: 0 points straight up, positive to the left.
#include <vector>

#include "engine_api/Animation.h"
#include "engine_api/GameObject.h"
#include "engine_api/Math.h"
#include "engine_api/World.h"

class UIController;

struct MultiplierBand {
  int multiplier;
  float fromDeg;  // the band's left edge (larger angle)
  float toDeg;    // its right edge
  kw::Color colour;
};

// Left to right across the dial's top half, edge to edge, from +90 to -90 degrees.
const std::vector<MultiplierBand>& MultiplierBands();
// The multiplier of the band that holds `needleDeg` (clamped onto the dial); an angle exactly on
// an edge belongs to the band on its right, the one a left-to-right swing enters there.
int MultiplierAt(float needleDeg);

// How far the needle swings each way, and the time of one swing across and back.
inline constexpr float kNeedleSwingDeg = 80.0f;
inline constexpr float kNeedleSwingSeconds = 2.4f;
// The needle's angle at clip time `t` (the clip loops).
float NeedleAngleAt(float t);
// The looping swing with an event at its start and at every edge crossing, built from the table.
kw::AnimationClip NeedleSwing();

// Builds the dial under `parent` at `centre` (canvas units, the hub) with band radius `radius`;
// returns the needle, whose animator drives the multiplier.
kw::GameObject* BuildMultiplierDial(kw::World& world, kw::GameObject* parent, kw::Vec2 centre, float radius);
