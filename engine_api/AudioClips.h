#pragma once
// The named clips of a world: built from recipes at start-up and found by the names sources
// and content use ("policeSiren", "coinAudio").
#include <string>
#include <string_view>

#include "engine_api/AudioClip.h"

namespace kw {

// The clips of the current world, by name.
class AudioClips {
 public:
  static AudioClipPtr Register(AudioClip clip);  // replaces a clip of the same name
  static AudioClipPtr Register(AudioClipPtr clip);
  static AudioClipPtr Find(std::string_view name);
  // Synthesises clips from recipes (JSON, see docs/engine-layers.md): tones, sweeps, noise
  // bursts, envelopes, sequences of notes. Throws std::runtime_error naming the source, the clip
  // and the field on bad content.
  static void LoadRecipes(const std::string& jsonText, const std::string& sourceName);
  static void LoadRecipeFile(const std::string& path);
  // The game's built-in set: siren, coin, click, handcuffs, skid, crash, scanner beep, engine
  // hum and music loops.
  static void LoadDefaults();
  static AudioClip Synthesize(const std::string& name, const std::string& recipeJson);
};

}  // namespace kw
