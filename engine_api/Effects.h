#pragma once
// Platform effects kept as plain state that the frontend draws and tests read: an outline
// highlight, a scratch-card cover on an image, a post-processing switch, and toasts.
#include <cstdint>
#include <string>
#include <vector>

#include "engine_api/Component.h"
#include "engine_api/Math.h"

namespace kw {

// A coloured outline around the object's meshes. Switched with the component's enabled flag;
// removed with Destroy(component).
class Outline : public Component {
 public:
  enum class Mode { OutlineAll, OutlineVisible, OutlineHidden };
  Mode mode = Mode::OutlineAll;
  Color outlineColor = Color::Yellow();
  float outlineWidth = 2.0f;  // pixels
};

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

// The post-processing of a camera: on with the component's enabled flag, with a named profile
// of the content ("Default", "Night").
class PostProcess : public Component {
 public:
  std::string profile;
  float weight = 1.0f;
};

enum class ToastLength { Short, Long };

struct ToastMessage {
  std::string text;
  ToastLength length = ToastLength::Short;
  double shownAt = 0.0;  // real time
  float duration() const { return length == ToastLength::Short ? 2.0f : 3.5f; }
};

// A short message over the game, as the phone shows it. Per world.
class Toast {
 public:
  static void Show(std::string text, ToastLength length = ToastLength::Short);
  // The toast on screen now, or null once its time is over.
  static const ToastMessage* Current();
  static const std::vector<ToastMessage>& History();
};

}  // namespace kw
