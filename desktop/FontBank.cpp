#include "desktop/FontBank.h"

#include <cstdint>
#include <cstdio>

#include "backends/imgui_impl_opengl3.h"
#include "desktop/GlApi.h"
#include "imgui.h"

namespace kw::desktop {
namespace {

bool Readable(const std::string& path) {
  if (FILE* f = std::fopen(path.c_str(), "rb")) {
    std::fclose(f);
    return true;
  }
  return false;
}

// Latin-1 covers every text of the game's content (names, prices, "€" is not used).
const ImWchar kRanges[] = {0x0020, 0x00FF, 0x2013, 0x2026, 0};
// The icon font carries only the symbol blocks the sprite icons use (and ASCII for "$", "i").
const ImWchar kIconRanges[] = {0x0020, 0x007F, 0x2100, 0x214F, 0x2190, 0x21FF, 0x2300, 0x23FF,
                               0x25A0, 0x25FF, 0x2600, 0x26FF, 0x2700, 0x27BF, 0};

}  // namespace

void FontBank::Load(const std::string& regularPath, const std::string& boldPath) {
  ImFontAtlas* atlas = ImGui::GetIO().Fonts;
  ImFontConfig cfg;
  cfg.OversampleH = 2;
  cfg.OversampleV = 1;
  const bool haveRegular = Readable(regularPath);
  const bool haveBold = Readable(boldPath);
  if (!haveRegular) warning_ = "font not found: " + regularPath + " (using the built-in font)";
  for (float size : {15.0f, 30.0f, 60.0f}) {
    ImFont* f = haveRegular
                    ? atlas->AddFontFromFileTTF(regularPath.c_str(), size, &cfg, kRanges)
                    : nullptr;
    if (!f) {
      ImFontConfig def;
      def.SizePixels = size;
      f = atlas->AddFontDefault(&def);
    }
    regular_.push_back({size, f});
  }
  for (float size : {30.0f, 60.0f}) {
    ImFont* f =
        haveBold ? atlas->AddFontFromFileTTF(boldPath.c_str(), size, &cfg, kRanges) : nullptr;
    bold_.push_back({size, f ? f : Pick(size, false)});
  }
  icons_ = haveRegular ? atlas->AddFontFromFileTTF(regularPath.c_str(), 48.0f, &cfg, kIconRanges)
                       : nullptr;
  if (!icons_) icons_ = Pick(48.0f, false);
}

void FontBank::UploadAtlas() {
  // The backend makes its shaders and an RGBA texture of the atlas together; keep the shaders
  // only. It is handed a one-font stand-in atlas meanwhile, so the game's atlas is built once, as
  // alpha, and never converted to RGBA and uploaded only to be thrown away (a sixth of the
  // window's start-up on a software driver).
  ImFontAtlas* atlas = ImGui::GetIO().Fonts;
  {
    ImFontAtlas standIn;
    ImGui::GetIO().Fonts = &standIn;
    ImGui_ImplOpenGL3_CreateDeviceObjects();
    ImGui_ImplOpenGL3_DestroyFontsTexture();
    ImGui::GetIO().Fonts = atlas;
  }
  unsigned char* pixels = nullptr;
  int width = 0, height = 0;
  atlas->GetTexDataAsAlpha8(&pixels, &width, &height);
  GLint lastTexture = 0;
  glGetIntegerv(GL_TEXTURE_BINDING_2D, &lastTexture);
  GLuint tex = 0;
  glGenTextures(1, &tex);
  glBindTexture(GL_TEXTURE_2D, tex);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  const GLint swizzle[] = {GL_ONE, GL_ONE, GL_ONE, GL_RED};
  glTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_RGBA, swizzle);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, width, height, 0, GL_RED, GL_UNSIGNED_BYTE, pixels);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
  glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(lastTexture));
  texture_ = tex;
  atlas->SetTexID(reinterpret_cast<ImTextureID>(static_cast<std::uintptr_t>(tex)));
  atlas->ClearTexData();
}

FontBank::~FontBank() {
  if (texture_) {
    GLuint tex = texture_;
    glDeleteTextures(1, &tex);
  }
}

ImFont* FontBank::iconFont() const { return icons_ ? icons_ : ImGui::GetFont(); }

ImFont* FontBank::Pick(float pixelSize, bool bold) const {
  const auto& list = bold && !bold_.empty() ? bold_ : regular_;
  if (list.empty()) return ImGui::GetFont();
  for (const Baked& b : list)
    if (b.size >= pixelSize * 0.9f) return b.font;
  return list.back().font;
}

ImFont* FontBank::overlayFont() const {
  return regular_.empty() ? ImGui::GetFont() : regular_.front().font;
}

}  // namespace kw::desktop
