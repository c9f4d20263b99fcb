#pragma once
// Where F12 screenshots go: the player's pictures folder as the desktop names it, so a shot lands
// where the player's other pictures are and never in whatever folder the game was started from.
// Callers may rely on: `$XDG_PICTURES_DIR` when it names a folder that exists; else the
// XDG_PICTURES_DIR line of `$XDG_CONFIG_HOME/user-dirs.dirs` (`~/.config/...` without it), as the
// desktop's user-dirs tool writes it ("$HOME/Pictures" or an absolute path, quoted), when that
// folder exists; else the fallback (the data folder). Nothing is created.
#include <string>

namespace kw::desktop {

class PicturesFolder {
 public:
  static std::string Find(const std::string& fallback);
};

}  // namespace kw::desktop
