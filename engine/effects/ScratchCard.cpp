/*
 * Tracks which cells of a grid laid over a UI rectangle have been scratched off. Pointer events,
 * while input is enabled, become brush stamps through EraseAt and EraseLine; newly covered cells
 * are set to 1 and added to a running count, from which progress is worked out without scanning
 * the grid.
 */
#include <algorithm>
#include <cmath>

#include "engine_api/Effects.h"
#include "engine_api/UI.h"

namespace kw {

// Creates the grid on first use, so methods that touch the cells call this first. Sizes below 1
// count as 1.
void ScratchCard::EnsureCells() const {
  const std::size_t n = static_cast<std::size_t>(std::max(gridWidth, 1)) *
                        static_cast<std::size_t>(std::max(gridHeight, 1));
  if (cells_.size() != n) cells_.assign(n, 0);
}

void ScratchCard::SetInputEnabled(bool on) {
  // Affects the pointer handlers alone; EraseAt and EraseLine still work when called directly.
  inputEnabled_ = on;
}

int ScratchCard::EraseAt(const Vec2& p) {
  EnsureCells();
  auto* rt = GetComponent<RectTransform>();
  if (!rt) return 0;
  const Rect r = rt->GetScreenRect();
  const int gw = std::max(gridWidth, 1), gh = std::max(gridHeight, 1);
  if (r.width <= 0 || r.height <= 0) return 0;
  const float cw = r.width / gw, ch = r.height / gh;
  // Only the cells the brush can reach.
  const int x0 = std::max(0, static_cast<int>(std::floor((p.x - brushRadius - r.x) / cw)));
  // With cells 10 wide, a brush of radius 8 at 25 from the left edge spans columns 1 to 3. Their
  // centres lie at 15, 25 and 35, so the distance test below keeps column 2.
  const int x1 = std::min(gw - 1, static_cast<int>(std::floor((p.x + brushRadius - r.x) / cw)));
  const int y0 = std::max(0, static_cast<int>(std::floor((p.y - brushRadius - r.y) / ch)));
  const int y1 = std::min(gh - 1, static_cast<int>(std::floor((p.y + brushRadius - r.y) / ch)));
  int erased = 0;
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x) {
      const float cx = r.x + (x + 0.5f) * cw, cy = r.y + (y + 0.5f) * ch;
      const float dx = cx - p.x, dy = cy - p.y;
      if (dx * dx + dy * dy > brushRadius * brushRadius) continue;
      auto& cell = cells_[static_cast<std::size_t>(y) * gw + x];
      if (!cell) {
        cell = 1;
        ++erased;
      }
    }
  erased_ += erased;
  return erased;
}

int ScratchCard::EraseLine(const Vec2& from, const Vec2& to) {
  const float len = glm::length(to - from);
  // Stamps lie at most half a radius apart so a fast drag leaves no gaps: radius 20 over 95 pixels
  // gives 10 steps, 11 stamps. Overlaps are not counted twice, as EraseAt counts newly erased
  // cells.
  const float spacing = std::max(brushRadius * 0.5f, 1.0f);
  const int steps = std::max(1, static_cast<int>(std::ceil(len / spacing)));
  int erased = 0;
  for (int i = 0; i <= steps; ++i) erased += EraseAt(from + (to - from) * (float(i) / steps));
  return erased;
}

void ScratchCard::Clear() {
  EnsureCells();
  std::fill(cells_.begin(), cells_.end(), 0);
  erased_ = 0;
}

void ScratchCard::RevealAll() {
  EnsureCells();
  std::fill(cells_.begin(), cells_.end(), 1);
  erased_ = static_cast<int>(cells_.size());
}

float ScratchCard::progress() const {
  EnsureCells();
  return cells_.empty() ? 0.0f : static_cast<float>(erased_) / cells_.size();
}

const std::vector<std::uint8_t>& ScratchCard::cells() const {
  EnsureCells();
  return cells_;
}

void ScratchCard::OnPointerDown(const PointerEventData& e) {
  if (inputEnabled_) EraseAt(e.position);
}

void ScratchCard::OnDrag(const PointerEventData& e) {
  // The event's delta leads up to its position, so subtracting it gives where this stretch of the
  // drag began.
  if (inputEnabled_) EraseLine(e.position - e.delta, e.position);
}

}  // namespace kw
