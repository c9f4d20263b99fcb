#pragma once
// One clip of animation content: its tracks (a property of the object or a descendant, keyed
// over time) and its events; engine_api/Animation.h gives the rules of playback.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine_api/Component.h"
#include "engine_api/Math.h"

namespace kw {

enum class TrackProperty { LocalPosition, LocalRotation, LocalScale, Active, Color, ImageFill };

struct AnimationKey {
  float time = 0.0f;
  Vec4 value{0, 0, 0, 0};  // xyz for vectors, rgba for colours, x for fill and active (>0.5 on)
};

struct AnimationTrack {
  std::string path;  // "" = the animated object itself
  TrackProperty property = TrackProperty::LocalPosition;
  std::vector<AnimationKey> keys;  // by time
  Vec4 Evaluate(float time) const;
};

struct AnimationEvent {
  float time = 0.0f;
  std::string function;
  MessageArg argument;
};

struct AnimationClip {
  std::string name;
  float length = 1.0f;
  bool loop = false;
  std::vector<AnimationTrack> tracks;
  std::vector<AnimationEvent> events;  // kept sorted by time

  AnimationClip() = default;
  AnimationClip(std::string n, float len, bool looping = false)
      : name(std::move(n)), length(len), loop(looping) {}

  // Builder helpers for scene code and content loaders.
  AnimationClip& Position(std::string path, std::vector<std::pair<float, Vec3>> keys);
  AnimationClip& Rotation(std::string path, std::vector<std::pair<float, Vec3>> eulerKeys);
  AnimationClip& Scale(std::string path, std::vector<std::pair<float, Vec3>> keys);
  AnimationClip& Active(std::string path, std::vector<std::pair<float, bool>> keys);
  AnimationClip& Tint(std::string path, std::vector<std::pair<float, Color>> keys);
  AnimationClip& Fill(std::string path, std::vector<std::pair<float, float>> keys);
  AnimationClip& Event(float time, std::string function, MessageArg arg = {});
  // An event at the clip's end ("OnComplete" and the like).
  AnimationClip& EndEvent(std::string function, MessageArg arg = {});
};

using ClipPtr = std::shared_ptr<const AnimationClip>;

}  // namespace kw
