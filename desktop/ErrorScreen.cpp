/*
 * Draws a full-window card with a failure message and a Quit button, and turns input into a single
 * done flag. HandleEvent sets that flag and nothing here clears it, so the owner can poll it after
 * feeding events. Drawing changes no state. Both paths take the drawable size on each call and
 * derive the layout from it, so a resize needs no extra step.
 */
#include "desktop/ErrorScreen.h"

#include <algorithm>

#include "desktop/FontBank.h"
#include "imgui.h"

namespace kw::desktop {
namespace {

// The card: the look's navy panel, wide enough for a file path and a field name on a line.
Rect CardRect(float width, float height) {
  // The 560 floor keeps lines readable in a small window, while the outer min wins over it so the
  // card stays inside: 1280 wide gives 768, but 600 wide gives 516, not 560.
  const float w = std::min(width * 0.86f, std::max(560.0f, width * 0.6f));
  const float h = std::min(height * 0.8f, std::max(360.0f, height * 0.56f));
  return {(width - w) * 0.5f, (height - h) * 0.5f, w, h};
}

// Sizes scale with the shorter side, so a very wide or tall window doesn't inflate the text and
// button.
float Unit(float width, float height) { return std::min(width, height); }

}  // namespace

// Shared by the hit test and the drawing, so the clickable area is the visible button. At 1280x720
// it is 201.6 by 61.2, centred across the card and 36 above its lower edge.
Rect ErrorScreen::QuitButtonRect(float width, float height) {
  const Rect card = CardRect(width, height);
  const float u = Unit(width, height);
  const float w = std::max(180.0f, u * 0.28f), h = std::max(56.0f, u * 0.085f);
  return {card.x + (card.width - w) * 0.5f, card.y + card.height - h - u * 0.05f, w, h};
}

void ErrorScreen::HandleEvent(const SDL_Event& e, float width, float height, float scaleX,
                              float scaleY) {
  switch (e.type) {
    case SDL_QUIT: done_ = true; break;
    // Mouse events come in window points but the button is in pixels, hence the scaling: at scale
    // 2, a release at (320, 180) tests pixel (640, 360).
    case SDL_MOUSEBUTTONUP:
      if (e.button.button == SDL_BUTTON_LEFT &&
          QuitButtonRect(width, height)
              .Contains({static_cast<float>(e.button.x) * scaleX,
                         static_cast<float>(e.button.y) * scaleY}))
        done_ = true;
      break;
    case SDL_KEYDOWN:
      switch (e.key.keysym.sym) {
        case SDLK_RETURN: case SDLK_KP_ENTER: case SDLK_ESCAPE: case SDLK_SPACE: done_ = true; break;
        default: break;
      }
      break;
    case SDL_CONTROLLERBUTTONDOWN:
      if (e.cbutton.button == SDL_CONTROLLER_BUTTON_A || e.cbutton.button == SDL_CONTROLLER_BUTTON_B ||
          e.cbutton.button == SDL_CONTROLLER_BUTTON_START)
        done_ = true;
      break;
    default: break;
  }
}

void ErrorScreen::Draw(ImDrawList& list, float width, float height) const {
  const float u = Unit(width, height);
  // Later calls paint over earlier ones, so the order runs backdrop, shadow, card, then contents.
  list.AddRectFilledMultiColor(ImVec2(0, 0), ImVec2(width, height), IM_COL32(18, 26, 46, 255),
                               IM_COL32(18, 26, 46, 255), IM_COL32(8, 10, 20, 255),
                               IM_COL32(8, 10, 20, 255));
  const Rect c = CardRect(width, height);
  const ImVec2 a(c.x, c.y), b(c.x + c.width, c.y + c.height);
  list.AddRectFilled(ImVec2(a.x + 4, a.y + 8), ImVec2(b.x + 4, b.y + 8), IM_COL32(0, 0, 0, 90), 18);
  list.AddRectFilled(a, b, IM_COL32(30, 42, 68, 245), 16);
  list.AddRect(a, b, IM_COL32(74, 92, 130, 255), 16, 0, 2.0f);

  const float pad = std::max(24.0f, u * 0.05f);
  // A warning badge beside the title: the look's yellow triangle with a mark.
  const float titleSize = std::max(26.0f, u * 0.055f);
  const float tri = titleSize * 1.1f;
  const ImVec2 t0(c.x + pad, c.y + pad + tri), t1(c.x + pad + tri * 0.5f, c.y + pad),
      t2(c.x + pad + tri, c.y + pad + tri);
  list.AddTriangleFilled(t0, t1, t2, IM_COL32(242, 201, 76, 255));
  // Pick only chooses a baked font, so the wanted size is passed again when drawing: at 720 high
  // the 39.6 title is scaled down from the 60 bake, as 30 falls short of 90% of it.
  ImFont* bold = fonts_.Pick(titleSize, true);
  const char* mark = "!";
  const ImVec2 ms = bold->CalcTextSizeA(titleSize * 0.8f, FLT_MAX, 0, mark);
  list.AddText(bold, titleSize * 0.8f, ImVec2(t1.x - ms.x * 0.5f, c.y + pad + tri * 0.22f),
               IM_COL32(30, 30, 30, 255), mark);
  list.AddText(bold, titleSize, ImVec2(c.x + pad + tri + pad * 0.5f, c.y + pad + (tri - titleSize) * 0.5f),
               IM_COL32(255, 255, 255, 255), "Kerbwatch cannot go on");

  const float bodySize = std::max(17.0f, u * 0.03f);
  ImFont* body = fonts_.Pick(bodySize, false);
  const Rect quit = QuitButtonRect(width, height);
  const float textTop = c.y + pad + tri + pad * 0.7f;
  const float wrap = c.width - 2 * pad;
  // Keeps a long message from running over the button; lines below the clip are cut off.
  list.PushClipRect(ImVec2(c.x + pad, textTop), ImVec2(b.x - pad, quit.y - pad * 0.5f), true);
  // The reason reads as a sentence: the messages begin in lower case for the log's sake.
  std::string text = message_;
  // Works on a copy, so message() still returns the original. The empty check comes before
  // text[0], and only ASCII a to z is changed.
  if (!text.empty() && text[0] >= 'a' && text[0] <= 'z') text[0] = static_cast<char>(text[0] - 'a' + 'A');
  list.AddText(body, bodySize, ImVec2(c.x + pad, textTop), IM_COL32(225, 230, 240, 255),
               text.c_str(), nullptr, wrap);
  // Must come before the button is drawn, which lies below this clip and would otherwise vanish.
  list.PopClipRect();

  // Quit: the look's neutral slate button with a darker lower edge.
  const ImVec2 qa(quit.x, quit.y), qb(quit.x + quit.width, quit.y + quit.height);
  list.AddRectFilled(ImVec2(qa.x, qa.y + 4), ImVec2(qb.x, qb.y + 4), IM_COL32(50, 56, 70, 255), 14);
  list.AddRectFilled(qa, qb, IM_COL32(91, 100, 119, 255), 14);
  const float labelSize = quit.height * 0.45f;
  ImFont* label = fonts_.Pick(labelSize, true);
  const ImVec2 ls = label->CalcTextSizeA(labelSize, FLT_MAX, 0, "QUIT");
  list.AddText(label, labelSize,
               ImVec2(quit.x + (quit.width - ls.x) * 0.5f, quit.y + (quit.height - ls.y) * 0.5f),
               IM_COL32(255, 255, 255, 255), "QUIT");
  // The keyboard's and the pad's way to it shows as the focus ring does.
  list.AddRect(ImVec2(qa.x - 6, qa.y - 6), ImVec2(qb.x + 6, qb.y + 10), IM_COL32(242, 201, 76, 255),
               18, 0, 3.0f);
}

}  // namespace kw::desktop
