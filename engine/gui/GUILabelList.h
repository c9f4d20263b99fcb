#pragma once
// The per-world list behind GUI::Label. Slots are reused from frame to frame (texts keep their
// capacity), so a steady overlay records without allocating once the list has warmed up.
#include <cstddef>
#include <span>
#include <string_view>
#include <vector>

#include "engine_api/GUI.h"

namespace kw {

class GUILabelList {
 public:
  static GUILabelList& Of(World& world);

  void BeginPass() { count_ = 0; }
  void Add(const Rect& rect, std::string_view text, const GUIStyle& style);
  std::span<const GUILabel> labels() const { return {slots_.data(), count_}; }

 private:
  std::vector<GUILabel> slots_;
  std::size_t count_ = 0;
};

}  // namespace kw
