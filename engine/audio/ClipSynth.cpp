/*
 * Builds a clip's samples from a JSON recipe by adding its parts into one silent buffer. Build
 * checks a part's fields through Num and WaveOf, fills a Voice with them and hands it to Render,
 * once for a plain part or once per sounding note of a note row. Render runs Osc through sweep,
 * wobble, filter and envelope. Bad input throws through Fail with the path of the field, so no
 * half-built clip is returned. Gain and clipping come last, when the parts have been summed.
 */
#include "engine/audio/ClipSynth.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <stdexcept>

namespace kw {

namespace {

using nlohmann::json;
constexpr double kTau = 6.283185307179586;
constexpr float kMaxClipSeconds = 60.0f;

enum class Wave { Sine, Square, Saw, Triangle, Noise };

[[noreturn]] void Fail(const std::string& where, const std::string& what) {
  throw std::runtime_error(where + ": " + what);
}

// The fallback is returned without a range check, which lets callers pass -1 to detect a missing
// key.
float Num(const json& obj, const char* key, float fallback, const std::string& where, float lo,
          float hi) {
  if (!obj.contains(key)) return fallback;
  const json& v = obj[key];
  if (!v.is_number()) Fail(where + "." + key, "expected a number");
  const float f = v.get<float>();
  if (!std::isfinite(f) || f < lo || f > hi)
    Fail(where + "." + key,
         "expected a value in [" + std::to_string(lo) + ", " + std::to_string(hi) + "]");
  return f;
}

Wave WaveOf(const json& part, const std::string& where) {
  if (!part.contains("wave")) return Wave::Sine;
  const json& w = part["wave"];
  if (w.is_string()) {
    const std::string s = w.get<std::string>();
    if (s == "sine") return Wave::Sine;
    if (s == "square") return Wave::Square;
    if (s == "saw") return Wave::Saw;
    if (s == "triangle") return Wave::Triangle;
    if (s == "noise") return Wave::Noise;
  }
  Fail(where + ".wave", "expected one of sine, square, saw, triangle, noise");
}

// Phase counts cycles, and just its fraction matters: a triangle gives -1 at 0, 0 at 0.25 and 1 at
// 0.5. Noise ignores phase and depends on rng being carried from call to call.
float Osc(Wave w, double phase, std::uint32_t& rng) {
  const double p = phase - std::floor(phase);
  switch (w) {
    case Wave::Sine:
      return static_cast<float>(std::sin(p * kTau));
    case Wave::Square:
      return p < 0.5 ? 0.8f : -0.8f;
    case Wave::Saw:
      return static_cast<float>(2.0 * p - 1.0) * 0.8f;
    case Wave::Triangle:
      return static_cast<float>(p < 0.5 ? 4.0 * p - 1.0 : 3.0 - 4.0 * p);
    case Wave::Noise:
      rng = rng * 1664525u + 1013904223u;
      // The top 24 bits, 0 to 16777215, map to -1 up to just below 1.
      return static_cast<float>(rng >> 8) / 8388608.0f - 1.0f;
  }
  return 0.0f;
}

// The same name and part index give the same noise on each build; the index keeps the parts of one
// clip apart.
std::uint32_t Seed(const std::string& name, std::size_t part) {
  std::uint32_t h = 2166136261u;
  for (char c : name) h = (h ^ static_cast<std::uint8_t>(c)) * 16777619u;
  return h ^ static_cast<std::uint32_t>(part * 2654435761u);
}

// Times are in seconds; decay is a rate per second.
struct Voice {
  Wave wave;
  float freq, freqEnd, start, length, volume, attack, release, decay, lfoRate, lfoDepth, filter;
};

void Render(std::vector<float>& out, int rate, const Voice& v, std::uint32_t seed) {
  const std::size_t first = static_cast<std::size_t>(v.start * rate);
  const std::size_t count = static_cast<std::size_t>(v.length * rate);
  double phase = 0.0;
  float low = 0.0f;
  std::uint32_t rng = seed;
  for (std::size_t i = 0; i < count && first + i < out.size(); ++i) {
    const float t = static_cast<float>(i) / rate;
    const float u = v.length > 0 ? t / v.length : 0.0f;
    // Linear sweep: 1800 to 900 is 1350 halfway through.
    float f = v.freq + (v.freqEnd - v.freq) * u;
    if (v.lfoDepth > 0) {
      // Triangle wobble: the two-tone rise and fall of a siren.
      const double lp = t * v.lfoRate - std::floor(t * v.lfoRate);
      f += v.lfoDepth * static_cast<float>(lp < 0.5 ? 4 * lp - 1 : 3 - 4 * lp);
    }
    // Phase is summed step by step, since t * f would jump when f changes. A wobble below zero
    // counts as 0 Hz.
    phase += std::max(f, 0.0f) / rate;
    float s = Osc(v.wave, phase, rng);
    if (v.filter > 0) {
      // Moves part of the way to the new sample, 15% at a filter of 0.85. At 1 it would stay at 0,
      // which the 0.999 limit in Build rules out.
      low += (s - low) * (1.0f - v.filter);
      s = low;
    }
    float env = 1.0f;
    if (v.attack > 0 && t < v.attack) env = t / v.attack;
    const float left = v.length - t;
    // When attack and release overlap in a short note, the lower one wins.
    if (v.release > 0 && left < v.release) env = std::min(env, left / v.release);
    if (v.decay > 0) env *= std::exp(-v.decay * t);
    out[first + i] += s * env * v.volume;
  }
}

}  // namespace

AudioClip ClipSynth::Build(const json& recipe, const std::string& name, int rate,
                           const std::string& where) {
  if (!recipe.is_object()) Fail(where, "expected an object");
  AudioClip clip;
  clip.name = name;
  clip.sampleRate = rate;
  const float duration = Num(recipe, "duration", -1, where, 0.001f, kMaxClipSeconds);
  if (duration < 0) Fail(where + ".duration", "missing");
  const float gain = Num(recipe, "volume", 1.0f, where, 0.0f, 1.0f);
  clip.samples.assign(static_cast<std::size_t>(duration * rate), 0.0f);
  if (!recipe.contains("parts") || !recipe["parts"].is_array() || recipe["parts"].empty())
    Fail(where + ".parts", "expected a non-empty array");
  const json& parts = recipe["parts"];
  for (std::size_t p = 0; p < parts.size(); ++p) {
    const json& part = parts[p];
    const std::string pw = where + ".parts[" + std::to_string(p) + "]";
    if (!part.is_object()) Fail(pw, "expected an object");
    Voice v{};
    v.wave = WaveOf(part, pw);
    v.start = Num(part, "start", 0.0f, pw, 0.0f, duration);
    v.volume = Num(part, "volume", 1.0f, pw, 0.0f, 1.0f);
    v.attack = Num(part, "attack", 0.0f, pw, 0.0f, kMaxClipSeconds);
    v.release = Num(part, "release", 0.0f, pw, 0.0f, kMaxClipSeconds);
    v.decay = Num(part, "decay", 0.0f, pw, 0.0f, 1000.0f);
    v.filter = Num(part, "filter", 0.0f, pw, 0.0f, 0.999f);
    v.lfoRate = v.lfoDepth = 0.0f;
    if (part.contains("lfo")) {
      const json& lfo = part["lfo"];
      if (!lfo.is_object()) Fail(pw + ".lfo", "expected an object with rate and depth");
      v.lfoRate = Num(lfo, "rate", 1.0f, pw + ".lfo", 0.0f, 100.0f);
      v.lfoDepth = Num(lfo, "depth", 0.0f, pw + ".lfo", 0.0f, 10000.0f);
    }
    const std::uint32_t seed = Seed(name, p);
    if (part.contains("notes")) {
      // A row of notes (MIDI numbers, 0 a rest), each `step` seconds, repeated.
      const json& notes = part["notes"];
      if (!notes.is_array() || notes.empty()) Fail(pw + ".notes", "expected a non-empty array");
      const float step = Num(part, "step", 0.25f, pw, 0.01f, 10.0f);
      // Fractions are dropped: 2.9 plays the row twice.
      const int repeat = static_cast<int>(Num(part, "repeat", 1.0f, pw, 1.0f, 64.0f));
      float t = v.start;
      for (int r = 0; r < repeat; ++r)
        for (std::size_t n = 0; n < notes.size(); ++n) {
          if (!notes[n].is_number() || notes[n].get<float>() < 0 || notes[n].get<float>() > 127)
            Fail(pw + ".notes[" + std::to_string(n) + "]", "expected a MIDI note 0..127");
          const float midi = notes[n].get<float>();
          if (midi > 0) {
            Voice nv = v;
            // Note 69 is 440 Hz and 12 notes up double it, so 81 is 880.
            nv.freq = nv.freqEnd = 440.0f * std::pow(2.0f, (midi - 69.0f) / 12.0f);
            nv.start = t;
            nv.length = step;
            // Noise differs between the notes of a row but is the same in each repeat.
            Render(clip.samples, rate, nv, seed + static_cast<std::uint32_t>(n));
          }
          // Rests take up their step too.
          t += step;
        }
      continue;
    }
    // Noise needs no pitch; for other waves -1 marks a missing key.
    v.freq = Num(part, "freq", v.wave == Wave::Noise ? 0.0f : -1.0f, pw, 0.0f, 20000.0f);
    if (v.freq < 0) Fail(pw + ".freq", "missing");
    v.freqEnd = Num(part, "freqEnd", v.freq, pw, 0.0f, 20000.0f);
    // Without a length the part runs to the clip's end.
    v.length = Num(part, "length", duration - v.start, pw, 0.0f, kMaxClipSeconds);
    Render(clip.samples, rate, v, seed);
  }
  for (float& s : clip.samples) s = std::clamp(s * gain, -1.0f, 1.0f);
  return clip;
}

}  // namespace kw
