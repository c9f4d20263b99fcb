#pragma once
// Content names (sprites, materials, buttons) are read by the words in them, case-insensitive:
// "Siren_Red_Light" has "siren_red", "SettingsButton" has "setting".
#include <algorithm>
#include <cctype>
#include <initializer_list>
#include <string>
#include <string_view>

namespace kw::desktop {

inline std::string LowerCase(std::string_view s) {
  std::string out(s);
  std::transform(out.begin(), out.end(), out.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return out;
}

// Whether a lower-case name contains any of the words.
inline bool HasAnyWord(const std::string& lowerName, std::initializer_list<const char*> words) {
  for (const char* w : words)
    if (lowerName.find(w) != std::string::npos) return true;
  return false;
}

}  // namespace kw::desktop
