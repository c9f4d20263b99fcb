/*
 * Holds the built-in sounds as JSON recipes, turns them into samples and registers them with
 * AudioClips. LoadDefaults is the way in: its first call runs BuildDefaults, which parses the text
 * and passes each clip entry to ClipSynth::Build, and later calls reuse the finished clips. A
 * recipe's duration fixes the buffer, so notes past it are cut and a shorter row leaves silence at
 * the end. Rows meant to fill a clip must therefore add up: in patrolMusic, 16 notes of 0.25 s
 * played 2 times make 8.0 s, the clip's duration.
 */
#include <mutex>

#include "engine/audio/ClipSynth.h"
#include "engine_api/Audio.h"

namespace kw {

namespace {

// The game's sounds, as recipes: no audio files ship with it. Notes are MIDI numbers.
constexpr const char* kRecipes = R"json({
  "sampleRate": 22050,
  "clips": [
    {"name": "buttonClick", "duration": 0.06, "parts": [
      {"wave": "sine", "freq": 1800, "freqEnd": 900, "length": 0.05, "decay": 60, "volume": 0.6},
      {"wave": "noise", "length": 0.015, "decay": 200, "volume": 0.3}]},
    {"name": "kwSSTapSound", "duration": 0.08, "parts": [
      {"wave": "triangle", "freq": 1200, "length": 0.07, "decay": 40, "volume": 0.6}]},
    {"name": "kwSSTapPassSound", "duration": 0.25, "parts": [
      {"wave": "triangle", "freq": 880, "length": 0.1, "release": 0.03, "volume": 0.5},
      {"wave": "triangle", "freq": 1320, "start": 0.1, "length": 0.14, "release": 0.08, "volume": 0.5}]},
    {"name": "textAudio", "duration": 0.05, "parts": [
      {"wave": "square", "freq": 660, "length": 0.04, "decay": 50, "volume": 0.3}]},
    {"name": "coinAudio", "duration": 0.4, "parts": [
      {"wave": "square", "freq": 988, "length": 0.08, "volume": 0.4},
      {"wave": "square", "freq": 1319, "start": 0.08, "length": 0.3, "release": 0.25, "volume": 0.4}]},
    {"name": "cashGoingUp", "duration": 0.8, "parts": [
      {"wave": "square", "notes": [72, 76, 79, 84, 88, 91, 96, 0], "step": 0.1, "release": 0.04, "volume": 0.3}]},
    {"name": "parkingBeep", "duration": 0.5, "parts": [
      {"wave": "sine", "freq": 1568, "length": 0.12, "release": 0.02, "volume": 0.6},
      {"wave": "sine", "freq": 1568, "start": 0.25, "length": 0.12, "release": 0.02, "volume": 0.6}]},
    {"name": "scannerCatch", "duration": 0.3, "parts": [
      {"wave": "sine", "freq": 1760, "length": 0.12, "release": 0.02, "volume": 0.6},
      {"wave": "sine", "freq": 2349, "start": 0.14, "length": 0.14, "release": 0.04, "volume": 0.6}]},
    {"name": "scannerComplete", "duration": 0.6, "parts": [
      {"wave": "triangle", "notes": [84, 88, 91, 96], "step": 0.12, "release": 0.05, "volume": 0.5}]},
    {"name": "policeSiren", "duration": 2.0, "parts": [
      {"wave": "square", "freq": 950, "lfo": {"rate": 1.0, "depth": 350}, "volume": 0.35, "filter": 0.5}]},
    {"name": "handCuffs", "duration": 0.45, "parts": [
      {"wave": "noise", "length": 0.04, "decay": 80, "volume": 0.7},
      {"wave": "square", "freq": 3100, "length": 0.05, "decay": 90, "volume": 0.25},
      {"wave": "noise", "start": 0.2, "length": 0.06, "decay": 60, "volume": 0.8},
      {"wave": "square", "freq": 2600, "start": 0.2, "length": 0.08, "decay": 70, "volume": 0.3}]},
    {"name": "carHit", "duration": 0.7, "parts": [
      {"wave": "noise", "length": 0.7, "decay": 7, "filter": 0.6, "volume": 0.9},
      {"wave": "sine", "freq": 90, "freqEnd": 40, "length": 0.4, "decay": 9, "volume": 0.8}]},
    {"name": "blastAudio", "duration": 1.6, "parts": [
      {"wave": "noise", "length": 1.6, "decay": 3, "filter": 0.85, "volume": 1.0},
      {"wave": "sine", "freq": 60, "freqEnd": 25, "length": 1.0, "decay": 4, "volume": 0.9}]},
    {"name": "skid", "duration": 0.9, "parts": [
      {"wave": "noise", "length": 0.9, "attack": 0.05, "release": 0.3, "filter": 0.3, "volume": 0.5},
      {"wave": "saw", "freq": 520, "freqEnd": 430, "length": 0.9, "release": 0.3, "volume": 0.15}]},
    {"name": "carGetAwayAudio", "duration": 1.4, "parts": [
      {"wave": "saw", "freq": 70, "freqEnd": 190, "length": 1.4, "attack": 0.1, "release": 0.5, "filter": 0.7, "volume": 0.7},
      {"wave": "noise", "length": 0.5, "release": 0.4, "filter": 0.4, "volume": 0.3}]},
    {"name": "engineHum", "duration": 1.0, "parts": [
      {"wave": "saw", "freq": 55, "lfo": {"rate": 6, "depth": 3}, "filter": 0.8, "volume": 0.5}]},
    {"name": "letgo", "duration": 0.6, "parts": [
      {"wave": "triangle", "freq": 660, "freqEnd": 330, "length": 0.5, "release": 0.2, "volume": 0.5}]},
    {"name": "confettiAudio", "duration": 0.9, "parts": [
      {"wave": "noise", "length": 0.3, "decay": 15, "volume": 0.5},
      {"wave": "triangle", "notes": [79, 84, 88, 91, 96], "start": 0.1, "step": 0.14, "release": 0.06, "volume": 0.4}]},
    {"name": "levelCompleteAudio", "duration": 1.8, "parts": [
      {"wave": "square", "notes": [72, 76, 79, 84, 0, 79, 84], "step": 0.2, "release": 0.06, "volume": 0.3},
      {"wave": "triangle", "notes": [48, 0, 55, 0, 48, 0, 60], "step": 0.2, "release": 0.1, "volume": 0.5}]},
    {"name": "levelFailedAudio", "duration": 1.6, "parts": [
      {"wave": "square", "notes": [67, 66, 65, 64], "step": 0.35, "release": 0.1, "volume": 0.3},
      {"wave": "triangle", "freq": 98, "freqEnd": 82, "length": 1.5, "release": 0.4, "volume": 0.4}]},
    {"name": "menuMusic", "duration": 8.0, "parts": [
      {"wave": "triangle", "notes": [60, 64, 67, 72, 67, 64, 62, 65, 69, 74, 69, 65, 59, 62, 67, 71, 67, 62, 60, 64, 67, 72, 76, 72, 64, 67, 72, 67, 64, 60, 62, 64], "step": 0.25, "release": 0.08, "volume": 0.3},
      {"wave": "sine", "notes": [36, 0, 36, 0, 41, 0, 41, 0, 43, 0, 43, 0, 36, 0, 36, 0], "step": 0.5, "release": 0.1, "volume": 0.5}]},
    {"name": "patrolMusic", "duration": 8.0, "parts": [
      {"wave": "square", "notes": [57, 0, 60, 57, 64, 0, 62, 60, 57, 0, 60, 57, 55, 0, 57, 0], "step": 0.25, "repeat": 2, "release": 0.05, "volume": 0.18},
      {"wave": "saw", "notes": [33, 33, 0, 33, 36, 36, 0, 36, 31, 31, 0, 31, 33, 0, 33, 0], "step": 0.25, "repeat": 2, "filter": 0.6, "release": 0.05, "volume": 0.35},
      {"wave": "noise", "notes": [60, 0, 60, 0, 60, 0, 60, 0, 60, 0, 60, 0, 60, 0, 60, 0], "step": 0.25, "repeat": 2, "decay": 40, "volume": 0.15}]},
    {"name": "kwSSGameplayMusic", "duration": 8.0, "parts": [
      {"wave": "triangle", "notes": [62, 0, 65, 0, 69, 0, 67, 65, 62, 0, 65, 0, 64, 0, 60, 0], "step": 0.25, "repeat": 2, "release": 0.06, "volume": 0.3},
      {"wave": "sine", "notes": [38, 0, 38, 0, 41, 0, 41, 0, 36, 0, 36, 0, 40, 0, 40, 0], "step": 0.25, "repeat": 2, "release": 0.1, "volume": 0.45}]},
    {"name": "chaseMusic", "duration": 4.0, "parts": [
      {"wave": "saw", "notes": [45, 45, 48, 45, 50, 45, 48, 47], "step": 0.125, "repeat": 4, "filter": 0.5, "release": 0.03, "volume": 0.35},
      {"wave": "square", "notes": [69, 0, 72, 0, 74, 0, 76, 74], "step": 0.25, "repeat": 2, "release": 0.05, "volume": 0.15}]}
  ]
})json";

// Builds the clips in recipe order. Nothing is caught here: malformed JSON throws from parse and a
// bad field throws from Build, so one wrong recipe means no list at all, and the exception reaches
// the caller of LoadDefaults. The static there is then still uninitialised, so the next call tries
// again.
std::vector<AudioClipPtr> BuildDefaults() {
  const auto doc = nlohmann::json::parse(kRecipes);
  // One rate serves the whole set and sizes the buffers: at 22050, the 8 s menuMusic takes 176400
  // samples, or 705600 bytes as 4-byte floats. MixAudio converts from the clip's rate to the
  // output's, so raising it costs memory and build time without changing the pitch.
  const int rate = doc["sampleRate"].get<int>();
  std::vector<AudioClipPtr> out;
  // doc is const, and operator[] on a const json cannot add a missing key, so clips must exist
  // here, and name in each entry.
  for (const auto& c : doc["clips"]) {
    // The name is what AudioClips::Find looks up, and it also seeds the noise in ClipSynth, so
    // renaming a clip gives its noise parts different samples.
    const std::string name = c["name"].get<std::string>();
    // The last argument starts the error path: a missing freq in the second part of skid would
    // read "built-in sounds (skid).parts[1].freq: missing". The clip is const, so worlds and
    // voices can share it without one changing it for another.
    out.push_back(std::make_shared<const AudioClip>(
        ClipSynth::Build(c, name, rate, "built-in sounds (" + name + ")")));
  }
  return out;
}

}  // namespace

// May be called repeatedly. The language runs the static's initialiser once even if threads arrive
// together; the others wait for it. The list lives until the process exits and keeps the clips
// alive meanwhile.
void AudioClips::LoadDefaults() {
  // Synthesised once per process; every world shares the same immutable clips.
  static const std::vector<AudioClipPtr> defaults = BuildDefaults();
  // A name that is already registered keeps its clip, so clips loaded earlier win over the
  // built-in ones, and a repeated call does not register a name twice.
  for (const auto& c : defaults)
    if (!Find(c->name)) Register(c);
}

}  // namespace kw
