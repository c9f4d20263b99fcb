/*
 * Keeps audio clips by name and builds them from JSON recipes. LoadRecipeFile reads the text,
 * LoadRecipes has BuildAll turn the whole document into clips, and only then is each one
 * registered. Registering and finding both go through Lib, which loads the default sounds on first
 * use for each library. Synthesize builds a single clip and leaves the library alone.
 */
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "engine/anim/NamedLibrary.h"
#include "engine/audio/ClipSynth.h"
#include "engine_api/Audio.h"
#include "engine_api/World.h"

namespace kw {

namespace {

struct AudioLibrary {
  NamedLibrary<AudioClip> clips;
  bool defaultsLoaded = false;
};

AudioLibrary& Lib() {
  auto& lib = World::Current().Statics<AudioLibrary>();
  if (!lib.defaultsLoaded) {
    // The game's own sounds are there from the start; content may replace them by name.
    lib.defaultsLoaded = true;
    AudioClips::LoadDefaults();
  }
  return lib;
}

// Samples per second, used by Synthesize and by documents that give no sampleRate.
constexpr int kDefaultRate = 22050;

// Returns either every clip of the document or none: the first bad entry throws, and the library
// has not been touched by then.
std::vector<AudioClip> BuildAll(const std::string& text, const std::string& source) {
  nlohmann::json doc;
  try {
    doc = nlohmann::json::parse(text);
  } catch (const nlohmann::json::exception& e) {
    // Not only syntax: a number beyond a double's range (1e999) is an error of its own kind.
    throw std::runtime_error(source + ": not valid JSON (" + e.what() + ")");
  }
  if (!doc.is_object() || !doc.contains("clips") || !doc["clips"].is_array())
    throw std::runtime_error(source + ": clips: expected an array of clip recipes");
  int rate = kDefaultRate;
  if (doc.contains("sampleRate")) {
    // The type is tested first because get<int> would itself throw on a string, without naming the
    // source.
    if (!doc["sampleRate"].is_number_integer() || doc["sampleRate"].get<int>() < 8000 ||
        doc["sampleRate"].get<int>() > 96000)
      throw std::runtime_error(source + ": sampleRate: expected an integer in [8000, 96000]");
    rate = doc["sampleRate"].get<int>();
  }
  std::vector<AudioClip> out;
  const auto& clips = doc["clips"];
  for (std::size_t i = 0; i < clips.size(); ++i) {
    const std::string where = source + ": clips[" + std::to_string(i) + "]";
    if (!clips[i].is_object() || !clips[i].contains("name") || !clips[i]["name"].is_string() ||
        clips[i]["name"].get<std::string>().empty())
      throw std::runtime_error(where + ".name: expected a non-empty string");
    const std::string name = clips[i]["name"].get<std::string>();
    // The last argument labels errors with source, index and name, such as "s.json: clips[2]
    // (hit)".
    out.push_back(ClipSynth::Build(clips[i], name, rate, where + " (" + name + ")"));
  }
  return out;
}

}  // namespace

AudioClipPtr AudioClips::Register(AudioClip clip) {
  return Register(std::make_shared<const AudioClip>(std::move(clip)));
}

AudioClipPtr AudioClips::Register(AudioClipPtr ptr) {
  // Lib loads the defaults before this clip goes in, so a clip with the name of a default replaces
  // it, even when this is the first call.
  return Lib().clips.Register(std::move(ptr));
}

AudioClipPtr AudioClips::Find(std::string_view name) {
  return Lib().clips.Find(name);
}

void AudioClips::LoadRecipes(const std::string& text, const std::string& source) {
  // Everything is checked before anything is registered.
  for (auto& c : BuildAll(text, source)) Register(std::move(c));
}

void AudioClips::LoadRecipeFile(const std::string& path) {
  std::ifstream in(path);
  if (!in) throw std::runtime_error(path + ": cannot be opened");
  std::stringstream ss;
  ss << in.rdbuf();
  LoadRecipes(ss.str(), path);
}

// Takes one bare recipe, not a document with a clips array. The name also serves as the source in
// error messages, and the caller has to register the result for Find to return it.
AudioClip AudioClips::Synthesize(const std::string& name, const std::string& recipeJson) {
  nlohmann::json j;
  try {
    j = nlohmann::json::parse(recipeJson);
  } catch (const nlohmann::json::exception& e) {
    throw std::runtime_error(name + ": not valid JSON (" + e.what() + ")");
  }
  return ClipSynth::Build(j, name, kDefaultRate, name);
}

}  // namespace kw
