/*
 * Gives the mode one place to play its sounds. The named helpers choose a clip of the sound
 * manager and PlayClip takes the caller's own; without a manager they all do nothing.
 */
#include "stop_search/StopSearchShared.h"

#include "presentation/SoundManager.h"

namespace ss {

namespace {
// `pick` runs only once the manager is known to exist, so the lambdas can read its fields without
// a check.
template <class Pick>
void PlayFrom(Pick pick) {
  if (SoundManager* sound = SoundManager::Instance()) sound->PlayEffectSound(pick(*sound));
}
}  // namespace

void PlayTap() { PlayFrom([](SoundManager& s) { return s.kwSSTapSound; }); }
void PlayTapPass() { PlayFrom([](SoundManager& s) { return s.kwSSTapPassSound; }); }
void PlayHandCuffs() { PlayFrom([](SoundManager& s) { return s.handCuffs; }); }
void PlayCarGetAway() { PlayFrom([](SoundManager& s) { return s.carGetAwayAudio; }); }
void PlayBlast() { PlayFrom([](SoundManager& s) { return s.blastAudio; }); }
void PlayButtonTap() {
  if (SoundManager* sound = SoundManager::Instance()) sound->PlayButtonTapSound();
}
void PlayClip(const kw::AudioClipPtr& clip) {
  // An empty clip is skipped here, so callers can pass an unassigned one.
  if (SoundManager* sound = SoundManager::Instance(); sound && clip) sound->PlayEffectSound(clip);
}

}  // namespace ss
