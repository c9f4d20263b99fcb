#pragma once
// The named clips of a world, from scene builders or content files (errors name the file,
// the entry and the field).
#include <string>
#include <string_view>

#include "engine_api/AnimationClip.h"

namespace kw {

// The clips of the current world, by name.
class AnimationClips {
 public:
  static ClipPtr Register(AnimationClip clip);  // replaces a clip of the same name
  static ClipPtr Find(std::string_view name);   // null when unknown
  // Loads clips and state machines from a JSON file (see docs/engine-layers.md); throws
  // std::runtime_error naming the file and the field on bad content.
  static void LoadFile(const std::string& path);
  static void LoadJson(const std::string& jsonText, const std::string& sourceName);
};

}  // namespace kw
