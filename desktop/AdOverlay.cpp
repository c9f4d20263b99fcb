#include "desktop/AdOverlay.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "desktop/FontBank.h"
#include "engine_api/services/AdScreen.h"
#include "imgui.h"

namespace kw::desktop {

bool AdOverlay::Showing(const std::shared_ptr<AdScreen>& screen) const {
  return screen && screen->Current().has_value();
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
    list.AddCircleFilled(c, r.width * 0.5f, IM_COL32(240, 240, 245, 235), 32);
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
