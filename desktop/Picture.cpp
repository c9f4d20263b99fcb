/*
 * Reads the drawn frame back from GL as a top-down opaque picture, saves it as PNG, and counts
 * coarse colours to tell a flat picture from a drawn one.
 */
#include "desktop/Picture.h"

#include <algorithm>
#include <cstring>
#include <unordered_map>

#include "desktop/GlApi.h"
#include "stb_image_write.h"

namespace kw::desktop {
namespace {

// Packs the top five bits of each channel into one 15-bit key, so near shades count as one: (255,
// 128, 8) gives 31, 16, 1 and the key 32257.
std::unordered_map<std::uint32_t, int> Histogram(const Picture& p) {
  std::unordered_map<std::uint32_t, int> h;
  const std::size_t n = static_cast<std::size_t>(p.width) * p.height;
  for (std::size_t i = 0; i < n && i * 4 + 2 < p.rgba.size(); ++i) {
    const std::uint8_t* px = &p.rgba[i * 4];
    ++h[(px[0] >> 3) << 10 | (px[1] >> 3) << 5 | (px[2] >> 3)];
  }
  return h;
}

}  // namespace

Picture Picture::ReadFramebuffer(int width, int height) {
  Picture p;
  p.width = width;
  p.height = height;
  p.rgba.resize(static_cast<std::size_t>(width) * height * 4);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, p.rgba.data());
  // GL rows run bottom up; pictures top down.
  const std::size_t row = static_cast<std::size_t>(width) * 4;
  std::vector<std::uint8_t> tmp(row);
  // Rows swap in pairs from the outside in; with height 5, 0 swaps with 4, 1 with 3, and row 2
  // stays.
  for (int y = 0; y < height / 2; ++y) {
    std::uint8_t* a = &p.rgba[y * row];
    std::uint8_t* b = &p.rgba[(height - 1 - y) * row];
    std::memcpy(tmp.data(), a, row);
    std::memcpy(a, b, row);
    std::memcpy(b, tmp.data(), row);
  }
  // Blending can leave any alpha in the framebuffer, which would show as holes in the PNG.
  for (std::size_t i = 3; i < p.rgba.size(); i += 4) p.rgba[i] = 255;
  return p;
}

bool Picture::WritePng(const std::string& path) const {
  if (width <= 0 || height <= 0) return false;
  return stbi_write_png(path.c_str(), width, height, 4, rgba.data(), width * 4) != 0;
}

double Picture::DominantShare() const {
  const auto h = Histogram(*this);
  int top = 0;
  for (const auto& [colour, count] : h) top = std::max(top, count);
  const double n = static_cast<double>(width) * height;
  // An empty picture counts as entirely flat.
  return n > 0 ? top / n : 1.0;
}

int Picture::DistinctColours() const { return static_cast<int>(Histogram(*this).size()); }

}  // namespace kw::desktop
