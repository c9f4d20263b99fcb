/*
 * Sends GUI::Label calls to the current world's list and reads back the slots filled since the
 * last BeginPass.
 */
#include "engine/gui/GUILabelList.h"

#include "engine_api/World.h"

namespace kw {

GUILabelList& GUILabelList::Of(World& world) { return world.Statics<GUILabelList>(); }

void GUILabelList::Add(const Rect& rect, std::string_view text, const GUIStyle& style) {
  // Grows when a pass needs more slots than exist, which may invalidate spans handed out earlier.
  if (count_ == slots_.size()) slots_.emplace_back();
  GUILabel& slot = slots_[count_++];
  slot.rect = rect;
  slot.text.assign(text);
  slot.style = style;
}

void GUI::Label(const Rect& rect, std::string_view text, const GUIStyle& style) {
  GUILabelList::Of(World::Current()).Add(rect, text, style);
}

std::span<const GUILabel> GUI::Labels(World& world) { return GUILabelList::Of(world).labels(); }

}  // namespace kw
