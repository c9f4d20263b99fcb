#pragma once
// The window's remembered state (size, position, full screen) in a small text file, so the game
// opens where the player left it. Read once when the window opens, written when it closes.
// Callers may rely on: a missing file reads as nothing, silently; a damaged one (unreadable line,
// unknown key, a number out of range, size missing) also reads as nothing, with one warning in the
// log naming the file, so a bad file never stops the start and is replaced at the next close.
#include <optional>
#include <string>

namespace kw::desktop {

struct WindowState {
  int width = 1280;
  int height = 720;
  // Where the window's top-left corner was; absent = let the window manager centre it.
  std::optional<int> x;
  std::optional<int> y;
  bool fullscreen = false;
  bool operator==(const WindowState&) const = default;
};

class WindowStateFile {
 public:
  explicit WindowStateFile(std::string path) : path_(std::move(path)) {}

  // `$XDG_CONFIG_HOME/kerbwatch/window.cfg`, else `~/.config/kerbwatch/window.cfg`; empty when
  // neither variable is set (then nothing is remembered).
  static std::string DefaultPath();

  std::optional<WindowState> Read() const;
  // Creates the folder when needed; false (with a warning logged) when the file cannot be written.
  bool Write(const WindowState& state) const;
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

}  // namespace kw::desktop
