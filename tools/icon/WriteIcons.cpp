// Writes the game's icon as PNG files, one per size: kerbwatch-icons OUTDIR 16 32 48 ...
// (OUTDIR/NxN/apps/kerbwatch.png, the hicolor theme's layout). Run by the build.
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>

#include "desktop/icon/AppIcon.h"
#include "stb_image_write.h"

int main(int argc, char** argv) {
  if (argc < 3) {
    std::cerr << "usage: kerbwatch-icons OUTDIR SIZE...\n";
    return 2;
  }
  const std::filesystem::path out = argv[1];
  for (int a = 2; a < argc; ++a) {
    const int size = std::atoi(argv[a]);
    if (size <= 0 || size > 1024) {
      std::cerr << "kerbwatch-icons: bad size " << argv[a] << "\n";
      return 2;
    }
    const auto dir = out / (std::to_string(size) + "x" + std::to_string(size)) / "apps";
    std::filesystem::create_directories(dir);
    const auto pixels = kw::desktop::AppIconPixels(size);
    const std::string file = (dir / "kerbwatch.png").string();
    if (!stbi_write_png(file.c_str(), size, size, 4, pixels.data(), size * 4)) {
      std::cerr << "kerbwatch-icons: cannot write " << file << "\n";
      return 1;
    }
  }
  return 0;
}
