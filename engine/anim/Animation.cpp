/*
 * Plays one clip at a time by filling a ClipPlayback record, which AnimationSystem moves forward
 * through Advance. Play, Stop and OnDisable each raise the record's generation, so a step that is
 * still firing events can tell that the playback changed under it. Enabling registers the
 * component with the system, and disabling removes it.
 */
#include "engine_api/Animation.h"

#include <string>

#include "engine_api/Debug.h"
#include "engine_api/GameObject.h"

namespace kw {

void Animation::AddClip(ClipPtr clip) {
  if (!clip) return;
  for (auto& c : clips)
    if (c->name == clip->name) {
      // Replacing in place keeps the slot, so the first clip stays the fallback for Play(). A
      // running playback keeps the old clip through its own pointer.
      c = std::move(clip);
      return;
    }
  clips.push_back(std::move(clip));
}

bool Animation::Play() {
  if (clips.empty()) return false;
  return Play(defaultClip.empty() ? std::string_view(clips.front()->name) : defaultClip);
}

bool Animation::Play(std::string_view name) {
  for (auto& c : clips)
    if (c && c->name == name) {
      playback_ = ClipPlayback{c, 0.0f, true, false, playback_.generation + 1};
      if (isActiveAndEnabled()) AnimationSystem::Of(world()).Add(*this);
      return true;
    }
  Debug::LogWarning("Animation on '" + gameObject().name + "' has no clip '" + std::string(name) +
                    "'");
  return false;
}

void Animation::Stop() {
  playback_.playing = false;
  ++playback_.generation;
}

bool Animation::IsPlaying(std::string_view name) const {
  return playback_.playing && playback_.clip && playback_.clip->name == name;
}

void Animation::OnEnable() {
  AnimationSystem::Of(world()).Add(*this);
  if (resumeOnEnable_) {
    resumeOnEnable_ = false;
    return;
  }
  if (playAutomatically) Play();
}

void Animation::OnDisable() {
  // If only this component's flag went off, playing stays set and OnEnable continues at the same
  // time. Otherwise playback ends here.
  resumeOnEnable_ = !enabled() && playback_.playing;
  if (!resumeOnEnable_) playback_.playing = false;
  ++playback_.generation;
  if (auto* sys = world().SystemOrNull<AnimationSystem>()) sys->Remove(*this);
}

void Animation::Advance(float dt) {
  AnimationSystem::Step(playback_, dt * speed, gameObject());
}

}  // namespace kw
