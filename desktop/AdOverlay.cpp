#include "desktop/AdOverlay.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "desktop/CircleSegments.h"
#include "desktop/FontBank.h"
#include "desktop/RoundedRect.h"
#include "engine_api/services/AdScreen.h"
#include "imgui.h"

namespace kw::desktop {

bool AdOverlay::Showing(const std::shared_ptr<AdScreen>& screen) const {
  return screen && screen->Current().has_value();
}

Rect AdOverlay::BannerRect(float width, float height) { return BannerStrip(width, height); }

std::optional<Rect> AdOverlay::BannerArea(const std::shared_ptr<AdScreen>& screen, float width,
                                          float height) {
  if (!screen || screen->Current() || !screen->BannerOnScreen()) return std::nullopt;
  return BannerRect(width, height);
}

namespace {

// The strip and its shadow, 3 px right and 2 px up, as the shadow's rounded card under the
// strip's would look. Only the band of the round corners is drawn as two layers; under it the
// shapes are plain rectangles, so the strip over its shadow is one layer of the colour the two
// blend to and the shadow is drawn only in the 3 px it shows by (a software rasteriser pays for
// every blended pixel, and the shadow under the strip was most of the banner's).
void DrawStrip(ImDrawList& list, ImVec2 a, ImVec2 b, float radius) {
  constexpr float kShadowA = 70.0f / 255.0f, kFillA = 235.0f / 255.0f;
  const ImU32 shadow = IM_COL32(0, 0, 0, 70), fill = IM_COL32(30, 42, 68, 235);
  const float band = std::floor(a.y + radius + 1.0f);  // the first row below the round corners
  if (band >= b.y) {
    FillRoundedRect(list, ImVec2(a.x + 3, a.y - 2), ImVec2(b.x + 3, b.y), shadow, radius,
                    ImDrawFlags_RoundCornersTop);
    FillRoundedRect(list, a, b, fill, radius, ImDrawFlags_RoundCornersTop);
    return;
  }
  list.PushClipRect(ImVec2(a.x - 1, a.y - 3), ImVec2(b.x + 4, band), true);
  FillRoundedRect(list, ImVec2(a.x + 3, a.y - 2), ImVec2(b.x + 3, band + 2), shadow, radius,
                  ImDrawFlags_RoundCornersTop);
  FillRoundedRect(list, a, ImVec2(b.x, band + 2), fill, radius, ImDrawFlags_RoundCornersTop);
  list.PopClipRect();
  // Fill over shadow: alpha 1 - (1 - f)(1 - s), colour scaled so colour x alpha stays the fill's.
  const float both = 1.0f - (1.0f - kFillA) * (1.0f - kShadowA);
  const auto scaled = [&](float v) { return static_cast<int>(std::lround(v * kFillA / both)); };
  const ImU32 over =
      IM_COL32(scaled(30), scaled(42), scaled(68), static_cast<int>(std::lround(both * 255)));
  list.AddRectFilled(ImVec2(a.x, band), ImVec2(a.x + 3, b.y), fill);
  list.AddRectFilled(ImVec2(a.x + 3, band), ImVec2(b.x, b.y), over);
  list.AddRectFilled(ImVec2(b.x, band), ImVec2(b.x + 3, b.y), shadow);
}

}  // namespace

void AdOverlay::DrawBanner(ImDrawList& list, const std::shared_ptr<AdScreen>& screen, float width,
                           float height) {
  const std::optional<Rect> area = BannerArea(screen, width, height);
  if (!area) return;
  const std::string network = screen->BannerOnScreen().value_or("");
  const Rect r = *area;
  const float unit = std::min(width, height);
  // The interface's card (radius 16 at 720 px), sitting on the screen's lower edge, so only its
  // upper corners are round.
  const float radius = 16.0f * unit / 720.0f;
  // On whole pixels, so the strip's straight sides need no soft edge.
  const ImVec2 a(std::round(r.x), std::round(r.y)), b(std::round(r.x + r.width), std::round(r.y + r.height));
  DrawStrip(list, a, b, radius);
  list.AddRect(a, ImVec2(b.x, b.y + radius), IM_COL32(74, 92, 130, 255), radius,
               ImDrawFlags_RoundCornersTop, 2.0f);

  // The "AD" chip: the look's ad orange, so no one takes the strip for the game's own.
  const float pad = std::max(8.0f, r.height * 0.16f);
  const float chipH = r.height * 0.42f, chipW = chipH * 1.5f;
  const ImVec2 c0(r.x + pad, r.y + (r.height - chipH) * 0.5f), c1(c0.x + chipW, c0.y + chipH);
  FillRoundedRect(list, c0, c1, IM_COL32(242, 163, 58, 255), chipH * 0.3f);
  const float chipText = chipH * 0.62f;
  ImFont* bold = fonts_.Pick(chipText, true);
  const ImVec2 cs = bold->CalcTextSizeA(chipText, FLT_MAX, 0, "AD");
  list.AddText(bold, chipText, ImVec2(c0.x + (chipW - cs.x) * 0.5f, c0.y + (chipH - cs.y) * 0.5f),
               IM_COL32(255, 255, 255, 255), "AD");

  // The stand-in's own advert: a title and a small line that says it is a test ad and whose.
  const float left = c1.x + pad, room = b.x - pad - left;
  auto fitted = [&](const char* text, float size, bool isBold) {
    ImFont* f = fonts_.Pick(size, isBold);
    const float w = f->CalcTextSizeA(size, FLT_MAX, 0, text).x;
    return w > room && w > 0 ? size * room / w : size;
  };
  const char* title = "Sgt. Sprinkles' Donuts: a dozen for every shift";
  const std::string line = "Test ad" + (network.empty() ? std::string() : "  ·  " + network) +
                           "  ·  no real offer";
  const float titleSize = fitted(title, r.height * 0.3f, true);
  const float lineSize = fitted(line.c_str(), r.height * 0.22f, false);
  const float top = r.y + (r.height - titleSize - lineSize * 1.15f) * 0.5f;
  list.AddText(fonts_.Pick(titleSize, true), titleSize, ImVec2(left, top),
               IM_COL32(255, 255, 255, 255), title);
  list.AddText(fonts_.Pick(lineSize, false), lineSize, ImVec2(left, top + titleSize * 1.08f),
               IM_COL32(170, 182, 208, 255), line.c_str());
}

Rect AdOverlay::CloseButtonRect(float width, float height) {
  const float size = std::max(36.0f, std::min(width, height) * 0.07f);
  return {width - size * 1.4f, size * 0.4f, size, size};
}

void AdOverlay::Draw(ImDrawList& list, const std::shared_ptr<AdScreen>& screen, float width,
                     float height) {
  if (!screen) return;
  const auto ad = screen->Current();
  if (!ad) return;
  list.AddRectFilledMultiColor(ImVec2(0, 0), ImVec2(width, height), IM_COL32(24, 28, 44, 255),
                               IM_COL32(24, 28, 44, 255), IM_COL32(8, 8, 14, 255),
                               IM_COL32(8, 8, 14, 255));
  const float unit = std::min(width, height);
  ImFont* big = fonts_.Pick(unit * 0.07f, true);
  ImFont* small = fonts_.Pick(unit * 0.035f, false);
  auto centred = [&](ImFont* f, float size, float y, ImU32 col, const std::string& s) {
    const ImVec2 ts = f->CalcTextSizeA(size, FLT_MAX, 0, s.c_str());
    list.AddText(f, size, ImVec2((width - ts.x) * 0.5f, y), col, s.c_str());
  };
  const std::string kind = ad->format == "rewarded"   ? "Rewarded video"
                           : ad->format == "appopen" ? "App-open ad"
                                                     : "Advertisement";
  centred(big, unit * 0.07f, height * 0.36f, IM_COL32(255, 255, 255, 255), kind);
  centred(small, unit * 0.035f, height * 0.36f + unit * 0.1f, IM_COL32(170, 180, 205, 255),
          (ad->network.empty() ? std::string("test network") : ad->network) +
              (ad->source.empty() ? "" : "  ·  " + ad->source));
  const int seconds = static_cast<int>(std::ceil(std::max(0.0f, ad->secondsLeft)));
  std::string line;
  if (seconds > 0) {
    line = ad->format == "rewarded" ? "Reward in " + std::to_string(seconds) + " s"
                                    : "Ad ends in " + std::to_string(seconds) + " s";
  } else {
    line = ad->rewardEarned ? "Reward earned" : "Ad finished";
  }
  centred(small, unit * 0.035f, height * 0.6f, IM_COL32(230, 230, 240, 255), line);
  if (ad->closable) {
    const Rect r = CloseButtonRect(width, height);
    const ImVec2 c(r.x + r.width * 0.5f, r.y + r.height * 0.5f);
    list.AddCircleFilled(c, r.width * 0.5f, IM_COL32(240, 240, 245, 235),
                         CircleSegments(r.width * 0.5f, 32));
    const float k = r.width * 0.2f;
    list.AddLine(ImVec2(c.x - k, c.y - k), ImVec2(c.x + k, c.y + k), IM_COL32(20, 20, 30, 255), 3.0f);
    list.AddLine(ImVec2(c.x - k, c.y + k), ImVec2(c.x + k, c.y - k), IM_COL32(20, 20, 30, 255), 3.0f);
  }
}

bool AdOverlay::Click(const std::shared_ptr<AdScreen>& screen, const Vec2& point, float width,
                      float height) {
  Rect r = CloseButtonRect(width, height);
  // A little slack around the button, as a finger gets on a phone.
  r = {r.x - 8, r.y - 8, r.width + 16, r.height + 16};
  return r.Contains(point) && PressClose(screen);
}

bool AdOverlay::PressClose(const std::shared_ptr<AdScreen>& screen) {
  if (!screen) return false;
  const auto ad = screen->Current();
  return ad && ad->closable && screen->Close();
}

}  // namespace kw::desktop
