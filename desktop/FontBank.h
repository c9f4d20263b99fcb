#pragma once
// The game's typeface (DejaVu Sans, regular and bold) baked into Dear ImGui's font atlas at a few
// sizes, and the pick of the sharpest baked size for a text of a given pixel size. Fonts must be
// added before the atlas texture is built, so the frontend creates this right after ImGui.
#include <string>
#include <vector>

struct ImFont;

namespace kw::desktop {

class FontBank {
 public:
  // Loads the fonts into the current ImGui context's atlas. Missing font files fall back to
  // ImGui's built-in font (with `warning()` set) so the game still shows its texts.
  void Load(const std::string& regularPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
            const std::string& boldPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf");
  const std::string& warning() const { return warning_; }

  // The baked font closest above `pixelSize` (or the largest one), for drawing at that size.
  ImFont* Pick(float pixelSize, bool bold) const;
  ImFont* overlayFont() const;  // small, for the debug overlay
  ImFont* iconFont() const;     // symbols of the sprite icons (gear, cross, star, arrows)

 private:
  struct Baked {
    float size;
    ImFont* font;
  };
  std::vector<Baked> regular_, bold_;
  ImFont* icons_ = nullptr;
  std::string warning_;
};

}  // namespace kw::desktop
