/*
 * Reads a look table's text and picks colours and entry objects out of its JSON, answering with an
 * empty optional or a null pointer when the input does not fit.
 */
#include "desktop/LookFile.h"

#include <fstream>
#include <sstream>

namespace kw::desktop::look_file {

std::optional<std::string> ReadText(const std::string& path, std::string& error) {
  std::ifstream in(path);
  if (!in) {
    error = path + ": cannot open the look table";
    return std::nullopt;
  }
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

std::optional<Color> ParseColour(const nlohmann::json& value) {
  if (!value.is_string()) return std::nullopt;
  const std::string s = value.get<std::string>();
  if ((s.size() != 7 && s.size() != 9) || s[0] != '#') return std::nullopt;
  // Alpha starts at 1, so the six-digit form, which fills just three channels, comes out opaque.
  float channels[4] = {1, 1, 1, 1};
  // Steps through the digit pairs after '#': "#FF8000" gives 255, 128 and 0, so 1, 0.502 and 0.
  for (std::size_t i = 1, k = 0; i < s.size(); i += 2, ++k) {
    int v = 0;
    for (std::size_t j = i; j < i + 2; ++j) {
      const char c = s[j];
      const int d = c >= '0' && c <= '9'   ? c - '0'
                    : c >= 'a' && c <= 'f' ? c - 'a' + 10
                    : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                           : -1;
      if (d < 0) return std::nullopt;
      v = v * 16 + d;
    }
    channels[k] = static_cast<float>(v) / 255.0f;
  }
  return Color{channels[0], channels[1], channels[2], channels[3]};
}

// The result points into `doc`, so it must not outlive it.
const nlohmann::json* EntriesOf(const nlohmann::json& doc, const char* field) {
  if (!doc.is_object()) return nullptr;
  auto it = doc.find(field);
  if (it == doc.end() || !it->is_object()) return nullptr;
  return &*it;
}

}  // namespace kw::desktop::look_file
