/*
 * Keeps the one path of the assets folder, found on first use and replaceable through
 * SetAssetsDir.
 */
#include "engine_api/AssetsDir.h"

#include <filesystem>
#include <system_error>

namespace kw {

namespace {

std::string Resolve() {
  namespace fs = std::filesystem;
  std::error_code ec;
  const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  if (!ec) {
    // Two levels up from the program: /opt/x/bin/app gives /opt/x/share/kerbwatch, used only if
    // the catalogue is there.
    const fs::path installed = exe.parent_path().parent_path() / "share" / "kerbwatch";
    if (fs::exists(installed / "catalogue.json", ec)) return installed.string();
  }
  return std::string(KW_SOURCE_DIR) + "/assets";
}

std::string& Current() {
  static std::string dir = Resolve();
  return dir;
}

}  // namespace

const std::string& AssetsDir() { return Current(); }

void SetAssetsDir(std::string dir) {
  while (dir.size() > 1 && dir.back() == '/') dir.pop_back();
  Current() = std::move(dir);
}

}  // namespace kw
