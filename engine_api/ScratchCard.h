#pragma once
// The scratch-off cover of an image: cells the finger erases. The window draws the cells still
// covered; game code reads progress() to know how much has been scratched.
#include <cstdint>
#include <string>
#include <vector>

#include "engine_api/Component.h"
#include "engine_api/Math.h"

namespace kw {

// An erasable cover over the object's image (the licence card's hidden details). With input on,
// the finger erases a round brush where it presses and drags; the cover is a grid of cells over
// the element's rectangle.
class ScratchCard : public Component {
 public:
  int gridWidth = 64;
  int gridHeight = 40;
  float brushRadius = 30.0f;  // screen pixels
  std::string coverSprite;
  Color coverColor{0.75f, 0.75f, 0.75f, 1};

  bool inputEnabled() const { return inputEnabled_; }
  void SetInputEnabled(bool on);
  // Erases around a screen point; returns the number of cells erased.
  int EraseAt(const Vec2& screenPoint);
  // Erases along a stroke between two screen points.
  int EraseLine(const Vec2& from, const Vec2& to);
  // Restores the whole cover at once (every mark cleared).
  void Clear();
  // Erases the whole cover at once.
  void RevealAll();
  // Erased share of the cover, 0..1.
  float progress() const;
  // Cells, row by row from the top: 1 erased, 0 covered.
  const std::vector<std::uint8_t>& cells() const;

  bool ReceivesPointerEvents() const override { return inputEnabled_; }
  void OnPointerDown(const PointerEventData& e) override;
  void OnDrag(const PointerEventData& e) override;

 private:
  void EnsureCells() const;
  bool inputEnabled_ = false;
  mutable std::vector<std::uint8_t> cells_;
  int erased_ = 0;
};

}  // namespace kw
