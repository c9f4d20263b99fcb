#pragma once
// Draws the engine's UI tree with Dear ImGui draw lists (no ImGui windows): images with their
// colour, fill and sprite look, texts at the sizes the tree asks for, controls in their pressed
// and disabled tints, sliders without visuals of their own, scratch-card covers and the toast.
// It draws what EventSystem::DrawList() gives, in the same screen rectangles that hit tests use,
// so what the player sees is what a touch hits.
#include <set>
#include <string>

#include "desktop/IconPainter.h"

#include "engine_api/GUI.h"
#include "engine_api/Math.h"
#include "engine_api/UI.h"

struct ImDrawList;
struct ImFont;

namespace kw {
class World;
class Image;
class Text;
class ScratchCard;
}  // namespace kw

namespace kw::desktop {

class FontBank;
struct SpriteStyle;

struct UiDrawStats {
  int images = 0;
  int texts = 0;
  int labels = 0;  // immediate-mode labels of the interface pass
};

class UiDrawer {
 public:
  explicit UiDrawer(const FontBank& fonts) : fonts_(fonts), icons_(fonts) {}
  void Draw(World& world, ImDrawList& list);
  const UiDrawStats& stats() const { return stats_; }

  // Text without the rich-text tags (<b>, <i>, <color=..>, <size=..>) that labels may carry.
  static std::string StripRichText(const std::string& text);

 private:
  void DrawImage(ImDrawList& list, const Image& image, const Rect& r, const Color& c);
  void DrawText(ImDrawList& list, const Text& text, const Rect& r, const Color& c);
  void DrawLabel(ImDrawList& list, const GUILabel& label);
  void DrawPicture(ImDrawList& list, const SpriteStyle& style, const Rect& r, float alpha);
  void DrawScratchLayer(ImDrawList& list, const ScratchCard& card, const Rect& r, const Color& cover,
                        float alpha);
  void DrawBareSliders(World& world, ImDrawList& list);
  void DrawToast(ImDrawList& list, float width, float height);

  const FontBank& fonts_;
  IconPainter icons_;
  UiDrawStats stats_;
  std::set<std::string> reported_;  // sprite names without a look, reported once each
};

}  // namespace kw::desktop
