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
  // With the GL backend started: bakes the atlas and uploads it as one alpha channel (read as
  // white with that alpha), in place of the backend's RGBA copy, then frees ImGui's CPU copies
  // of the pixels. The 2048-pixel atlas would otherwise be held three times over.
  void UploadAtlas();
  ~FontBank();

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
  unsigned texture_ = 0;  // the GL name of the uploaded atlas
  std::string warning_;
};

}  // namespace kw::desktop
