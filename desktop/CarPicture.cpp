/*
 * Paints a car from the side as flat shapes laid back to front, so the order of the draw calls
 * decides what covers what. Shapes are given in metres, x along the car with the nose to the right
 * and y up from the ground, and pass through one metres-to-pixels mapping. A model that is not
 * found, or is not a car, draws nothing.
 */
#include "desktop/CarPicture.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "desktop/CircleSegments.h"
#include "desktop/FontBank.h"
#include "desktop/models/ModelLibrary.h"
#include "imgui.h"

namespace kw::desktop {
namespace {

// The picture's alpha multiplies the colour's own: the shadow's 0.25 in a half-faded picture gives
// 0.125, stored as 32.
ImU32 Col(const Color& c, float alpha) {
  auto b = [](float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
  return IM_COL32(b(c.r), b(c.g), b(c.b), b(c.a * alpha));
}

}  // namespace

void DrawCarPicture(ImDrawList& list, const FontBank& fonts, const SpriteStyle& style, const Rect& r,
                    float alpha) {
  const ModelLibrary::Entry* entry = ModelLibrary::Shipped().Find(style.model);
  if (!entry || entry->family != ModelLibrary::Family::Car) return;
  const CarShape& car = entry->car;
  const CarProfile profile = ProfileOf(car);
  // Room for the light bar, which rises 0.2 m above the roof; without it the bar would not count
  // in the scale or the centring.
  const float barHeight = car.police ? 0.22f : 0.0f;
  // Metres to pixels: the car fills the picture's width or height, whichever is tighter.
  const float k = std::min(r.width * 0.9f / car.length, r.height * 0.8f / (car.height + barHeight));
  // Centres the car upright: in a 200 x 100 picture a plain car 4 m long and 1.5 m high gets k =
  // 45, stands 67.5 px tall and has its ground 83.75 px down.
  const float groundY = r.y + r.height * 0.5f + (car.height + barHeight) * k * 0.5f;
  const float midX = r.x + r.width * 0.5f;
  // Screen y grows downwards, so height is subtracted; rectangles below therefore name their
  // higher edge first to give ImGui the upper left corner.
  auto P = [&](Vec2 zy) { return ImVec2(midX + zy.x * k, groundY - zy.y * k); };

  // Shadow on the ground, then the body, the glass house and its pillar.
  list.AddRectFilled(ImVec2(midX - car.length * 0.5f * k, groundY - 0.04f * k),
                     ImVec2(midX + car.length * 0.5f * k, groundY + 0.06f * k), Col({0, 0, 0, 0.25f}, alpha),
                     0.05f * k);
  // One buffer serves each outline in turn; the outlines must be convex for the fill used here.
  std::vector<ImVec2> pts;
  auto fill = [&](const std::vector<Vec2>& poly, ImU32 col) {
    pts.clear();
    for (const Vec2& v : poly) pts.push_back(P(v));
    list.AddConvexPolyFilled(pts.data(), static_cast<int>(pts.size()), col);
  };
  const ImU32 paint = Col(style.paint, alpha);
  fill(profile.cabin, paint);
  fill(profile.lower, paint);
  // The glass: the cabin shrunk towards its middle, above the belt line.
  std::vector<Vec2> glass = profile.cabin;
  Vec2 centre(0);
  for (const Vec2& v : glass) centre += v;
  centre /= static_cast<float>(glass.size());
  // Shrinks more in height than in length, then lifts by 3 cm: a corner 1 m along and 0.3 m above
  // the centre lands at 0.9 and 0.264, one 0.3 m below at -0.204, leaving more paint under the
  // glass than over it.
  for (Vec2& v : glass) v = centre + (v - centre) * Vec2(0.9f, 0.78f) + Vec2(0, 0.03f);
  fill(glass, Col({0.2f, 0.27f, 0.36f, 1}, alpha));
  const float pillarZ = (profile.cabin[0].x + profile.cabin[1].x) * 0.5f;
  // Drawn after the glass, which would hide it, and at least 1.5 px wide so it survives on small
  // cards.
  list.AddLine(P({pillarZ, profile.belt}), P({pillarZ, car.height}), paint, std::max(1.5f, 0.08f * k));
  // Bumpers, lamps and the sill.
  const float L = car.length * 0.5f;
  const ImU32 trim = Col({0.17f, 0.17f, 0.19f, 1}, alpha);
  list.AddRectFilled(P({-L, profile.sill + 0.22f}), P({L, profile.sill}), trim, 0.04f * k);
  // Covers the middle of the trim again, leaving 12 cm at each end as bumpers and a 2 cm line
  // above and below.
  list.AddRectFilled(P({-L + 0.12f, profile.sill + 0.2f}), P({L - 0.12f, profile.sill + 0.02f}), paint);
  list.AddRectFilled(P({L - 0.22f, profile.belt - 0.12f}), P({L + 0.01f, profile.belt - 0.28f}),
                     Col({1.0f, 0.95f, 0.75f, 1}, alpha), 0.03f * k);
  list.AddRectFilled(P({-L - 0.01f, profile.belt - 0.1f}), P({-L + 0.16f, profile.belt - 0.26f}),
                     Col({0.85f, 0.1f, 0.1f, 1}, alpha), 0.03f * k);
  if (car.police) {
    const float bandTop = profile.sill + (profile.belt - profile.sill) * 0.62f;
    const float bandLow = profile.sill + (profile.belt - profile.sill) * 0.25f;
    list.AddRectFilled(P({-L + 0.35f, bandTop}), P({L - 0.45f, bandLow}), Col(style.band, alpha));
    const float textSize = (bandTop - bandLow) * k * 0.8f;
    // Lettering under 6 px is left out: a band 0.22 m high gives about 7.9 px at k = 45 but 5.3 px
    // at k = 30.
    if (textSize >= 6.0f) {
      ImFont* bold = fonts.Pick(textSize, true);
      const ImVec2 ts = bold->CalcTextSizeA(textSize, FLT_MAX, 0, "POLICE");
      const ImVec2 at = P({(profile.cabin[0].x + profile.cabin[1].x) * 0.5f, (bandTop + bandLow) * 0.5f});
      // Weighted brightness picks the lettering: a band of (0.1, 0.2, 0.6) gives 0.214, so white;
      // above 0.55 it turns dark.
      const float lum = 0.3f * style.band.r + 0.59f * style.band.g + 0.11f * style.band.b;
      list.AddText(bold, textSize, ImVec2(at.x - ts.x * 0.5f, at.y - ts.y * 0.5f),
                   lum > 0.55f ? Col({0.1f, 0.12f, 0.2f, 1}, alpha) : Col({1, 1, 1, 1}, alpha), "POLICE");
    }
    // The light bar on the roof, red and blue halves.
    const float roofZ = (profile.cabin[2].x + profile.cabin[3].x) * 0.5f;
    list.AddRectFilled(P({roofZ - 0.5f, car.height + 0.2f}), P({roofZ, car.height}),
                       Col({0.9f, 0.16f, 0.14f, 1}, alpha), 0.05f * k);
    list.AddRectFilled(P({roofZ, car.height + 0.2f}), P({roofZ + 0.5f, car.height}),
                       Col({0.2f, 0.45f, 0.95f, 1}, alpha), 0.05f * k);
  }
  // Wheels: tyre, rim and hub.
  for (float z : {-car.wheelbase() * 0.5f, car.wheelbase() * 0.5f}) {
    // The centre sits one radius up, so the tyre just touches the ground line; the discs go from
    // largest to smallest, each leaving a ring of the last.
    const ImVec2 c = P({z, car.wheelRadius});
    const float wr = car.wheelRadius * k;
    list.AddCircleFilled(c, wr * 1.12f, Col({0.12f, 0.12f, 0.14f, 1}, alpha),
                         CircleSegments(wr * 1.12f, 24));  // arch
    list.AddCircleFilled(c, wr, Col({0.1f, 0.1f, 0.11f, 1}, alpha), CircleSegments(wr, 24));
    list.AddCircleFilled(c, wr * 0.55f, Col({0.79f, 0.8f, 0.83f, 1}, alpha),
                         CircleSegments(wr * 0.55f, 18));
    list.AddCircleFilled(c, wr * 0.18f, Col({0.45f, 0.47f, 0.5f, 1}, alpha),
                         CircleSegments(wr * 0.18f, 10));
  }
}

}  // namespace kw::desktop
