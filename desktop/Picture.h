#pragma once
// A frame read back from GL (top row first, RGBA8), written as PNG for screenshots and test
// artefacts, and the numbers that tell a drawn scene from a blank or flat picture.
#include <cstdint>
#include <string>
#include <vector>

namespace kw::desktop {

struct Picture {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;

  // Reads the current framebuffer's colour (call before the swap).
  static Picture ReadFramebuffer(int width, int height);
  // Writes a PNG; false when the file cannot be written (missing folder, no rights).
  bool WritePng(const std::string& path) const;

  // Share of pixels with the most common colour (colours quantised to 5 bits per channel).
  double DominantShare() const;
  // Distinct quantised colours.
  int DistinctColours() const;
};

}  // namespace kw::desktop
