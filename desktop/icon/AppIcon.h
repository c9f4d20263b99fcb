#pragma once
// The game's icon, drawn from code at any size: a navy rounded tile with a gold police badge and
// a red and blue light bar above it. The window sets it as its own icon, and the build writes the
// same picture as the PNG icons a desktop shows in its menus (share/icons/hicolor/NxN/apps), so
// the menu entry and the running window look the same.
#include <cstdint>
#include <vector>

namespace kw::desktop {

// RGBA pixels, row by row from the top, `size` x `size`.
std::vector<std::uint8_t> AppIconPixels(int size);

}  // namespace kw::desktop
