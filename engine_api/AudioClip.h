#pragma once
// One sound as samples, shared between the clip table and the voices playing it.
#include <memory>
#include <string>
#include <vector>

namespace kw {

struct AudioClip {
  std::string name;
  int sampleRate = 22050;
  std::vector<float> samples;  // mono, -1..1
  float length() const {
    return sampleRate > 0 ? static_cast<float>(samples.size()) / sampleRate : 0.0f;
  }
};
using AudioClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace kw
