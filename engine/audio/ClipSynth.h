#pragma once
// Turns a short recipe (tones, sweeps, noise bursts, envelopes, note rows) into clip samples.
#include <nlohmann/json.hpp>
#include <string>

#include "engine_api/Audio.h"

namespace kw {

class ClipSynth {
 public:
  // `where` names the recipe in errors ("clips.json: clips[3] (coinAudio)").
  static AudioClip Build(const nlohmann::json& recipe, const std::string& name, int sampleRate,
                         const std::string& where);
};

}  // namespace kw
