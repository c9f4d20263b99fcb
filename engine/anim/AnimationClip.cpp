/*
 * Builds clips through chained calls and samples their tracks. The track builders turn typed keys
 * into Vec4 keys sorted by time, and Evaluate depends on that order for its binary search. Events
 * are kept in time order as well, because AnimationSystem walks them front to back when it fires
 * them.
 */
#include <algorithm>

#include "engine_api/Animation.h"

namespace kw {

// Times outside the keys clamp to the first or last value. Between two keys the value is blended:
// with x = 10 at time 1 and x = 20 at time 3, t = 1.5 gives u = 0.25 and x = 12.5.
Vec4 AnimationTrack::Evaluate(float t) const {
  if (keys.empty()) return Vec4(0);
  if (t <= keys.front().time) return keys.front().value;
  if (t >= keys.back().time) return keys.back().value;
  // First key after t.
  auto it = std::upper_bound(keys.begin(), keys.end(), t,
                             [](float v, const AnimationKey& k) { return v < k.time; });
  // The early returns leave front.time < t < back.time, so the search finds neither begin nor end
  // and both it and it - 1 can be read.
  const AnimationKey& b = *it;
  const AnimationKey& a = *(it - 1);
  if (property == TrackProperty::Active) return a.value;  // a switch, not a blend
  const float span = b.time - a.time;
  const float u = span > 0 ? (t - a.time) / span : 1.0f;
  return a.value + (b.value - a.value) * u;
}

namespace {

template <class T, class F>
AnimationTrack MakeTrack(std::string path, TrackProperty prop,
                         const std::vector<std::pair<float, T>>& keys, F toVec4) {
  AnimationTrack tr;
  tr.path = std::move(path);
  tr.property = prop;
  for (const auto& [t, v] : keys) tr.keys.push_back({t, toVec4(v)});
  // The stable sort keeps keys of equal time in the order given. Two keys at time 1 therefore make
  // a jump: just before 1 the blend heads for the first, and from 1 on it starts at the second.
  std::stable_sort(tr.keys.begin(), tr.keys.end(),
                   [](const AnimationKey& a, const AnimationKey& b) { return a.time < b.time; });
  return tr;
}

Vec4 FromVec3(const Vec3& v) {
  return Vec4(v, 0);
}

}  // namespace

AnimationClip& AnimationClip::Position(std::string path, std::vector<std::pair<float, Vec3>> k) {
  tracks.push_back(MakeTrack(std::move(path), TrackProperty::LocalPosition, k, FromVec3));
  return *this;
}
AnimationClip& AnimationClip::Rotation(std::string path, std::vector<std::pair<float, Vec3>> k) {
  tracks.push_back(MakeTrack(std::move(path), TrackProperty::LocalRotation, k, FromVec3));
  return *this;
}
AnimationClip& AnimationClip::Scale(std::string path, std::vector<std::pair<float, Vec3>> k) {
  tracks.push_back(MakeTrack(std::move(path), TrackProperty::LocalScale, k, FromVec3));
  return *this;
}
AnimationClip& AnimationClip::Active(std::string path, std::vector<std::pair<float, bool>> k) {
  tracks.push_back(MakeTrack(std::move(path), TrackProperty::Active, k,
                             [](bool on) { return Vec4(on ? 1.0f : 0.0f, 0, 0, 0); }));
  return *this;
}
AnimationClip& AnimationClip::Tint(std::string path, std::vector<std::pair<float, Color>> k) {
  tracks.push_back(MakeTrack(std::move(path), TrackProperty::Color, k,
                             [](const Color& c) { return Vec4(c.r, c.g, c.b, c.a); }));
  return *this;
}
AnimationClip& AnimationClip::Fill(std::string path, std::vector<std::pair<float, float>> k) {
  tracks.push_back(MakeTrack(std::move(path), TrackProperty::ImageFill, k,
                             [](float f) { return Vec4(f, 0, 0, 0); }));
  return *this;
}

AnimationClip& AnimationClip::Event(float time, std::string function, MessageArg arg) {
  AnimationEvent e{time, std::move(function), std::move(arg)};
  // upper_bound places the new event after those with the same time, so they fire in the order
  // they were added.
  auto at = std::upper_bound(events.begin(), events.end(), time,
                             [](float t, const AnimationEvent& x) { return t < x.time; });
  events.insert(at, std::move(e));
  return *this;
}

AnimationClip& AnimationClip::EndEvent(std::string function, MessageArg arg) {
  // The length is read at this call, so set it first. Changing it later does not move the event.
  return Event(length, std::move(function), std::move(arg));
}

// With duplicate names the first state wins. The pointer leads into states and is lost when that
// vector grows or is replaced.
const AnimatorState* AnimatorController::Find(std::string_view stateName) const {
  for (const auto& s : states)
    if (s.name == stateName) return &s;
  return nullptr;
}

}  // namespace kw
