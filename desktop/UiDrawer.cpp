#include "desktop/UiDrawer.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "desktop/CarPicture.h"
#include "desktop/CircleSegments.h"
#include "desktop/FontBank.h"
#include "desktop/ImageFill.h"
#include "desktop/RoundedRect.h"
#include "desktop/SpriteStyle.h"
#include "engine_api/Debug.h"
#include "engine_api/Effects.h"
#include "engine_api/GUI.h"
#include "engine_api/GameObject.h"
#include "engine_api/Time.h"
#include "engine_api/World.h"
#include "imgui.h"

namespace kw::desktop {
namespace {

ImU32 ToIm(const Color& c) {
  auto b = [](float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
  return IM_COL32(b(c.r), b(c.g), b(c.b), b(c.a));
}

Color Scale(const Color& c, float k) { return {c.r * k, c.g * k, c.b * k, c.a}; }

float Luminance(const Color& c) { return 0.3f * c.r + 0.59f * c.g + 0.11f * c.b; }

bool IsWhite(const Color& c) { return c.r >= 0.999f && c.g >= 0.999f && c.b >= 0.999f; }

ImVec2 V(const Vec2& p) { return {p.x, p.y}; }

Rect SnappedToPixels(const Rect& r) {
  const float x0 = std::round(r.x), y0 = std::round(r.y);
  return {x0, y0, std::round(r.x + r.width) - x0, std::round(r.y + r.height) - y0};
}

// Rounded-corner radius of a shape in pixels. The card keeps one radius for every panel, 16 px
// at a 720-pixel short side, scaled with the screen.
float CornerOf(const SpriteStyle& style, const Rect& r) {
  const float shorter = std::min(r.width, r.height);
  switch (style.shape) {
    case SpriteShape::Rounded: return style.cornerShare * shorter;
    case SpriteShape::Circle:
    case SpriteShape::Pill: return shorter * 0.5f;
    case SpriteShape::Card: {
      const ImVec2 d = ImGui::GetIO().DisplaySize;
      return std::min(16.0f * std::min(d.x, d.y) / 720.0f, shorter * 0.5f);
    }
    default: return 0.0f;
  }
}

// The card's soft drop shadow, 5 px down: darkest under the card and fading to nothing 8.75 px
// out, as one ring whose corners carry the fade (a software rasteriser pays per triangle, and
// three stacked anti-aliased rounded rectangles cost five times as many for the same shadow).
void CardShadow(ImDrawList& list, const Rect& r, float radius, float alpha) {
  constexpr int kSteps = 5;  // per rounded corner: the shadow is soft, its edge has no outline
  constexpr float kInner = 1.25f, kOuter = 8.75f, kDrop = 5.0f;
  // Three layers of 9 % each stacked under the card.
  const float dark = 1.0f - std::pow(1.0f - 0.09f * alpha, 3.0f);
  const ImU32 inner = ToIm({0, 0, 0, dark}), outer = ToIm({0, 0, 0, 0});
  const ImVec2 uv = ImGui::GetFontTexUvWhitePixel();
  const float cr = std::min(radius, std::min(r.width, r.height) * 0.5f);
  const ImVec2 centres[4] = {{r.x + r.width - cr, r.y + r.height - cr + kDrop}, {r.x + cr, r.y + r.height - cr + kDrop},
                             {r.x + cr, r.y + cr + kDrop}, {r.x + r.width - cr, r.y + cr + kDrop}};
  constexpr int kPoints = 4 * (kSteps + 1);
  list.PrimReserve(kPoints * 6 + (kPoints - 2) * 3, kPoints * 2);
  const auto base = static_cast<ImDrawIdx>(list._VtxCurrentIdx);
  for (int c = 0; c < 4; ++c) {
    for (int k = 0; k <= kSteps; ++k) {
      const float a = 1.5707963f * (static_cast<float>(c) + static_cast<float>(k) / kSteps);
      const ImVec2 d(std::cos(a), std::sin(a));
      list.PrimWriteVtx(ImVec2(centres[c].x + d.x * (cr + kInner), centres[c].y + d.y * (cr + kInner)), uv, inner);
      list.PrimWriteVtx(ImVec2(centres[c].x + d.x * (cr + kOuter), centres[c].y + d.y * (cr + kOuter)), uv, outer);
    }
  }
  for (int i = 0; i < kPoints; ++i) {
    const auto a = static_cast<ImDrawIdx>(base + i * 2), b = static_cast<ImDrawIdx>(base + ((i + 1) % kPoints) * 2);
    for (ImDrawIdx idx : {a, b, static_cast<ImDrawIdx>(b + 1), a, static_cast<ImDrawIdx>(b + 1), static_cast<ImDrawIdx>(a + 1)})
      list.PrimWriteIdx(idx);
  }
  for (int i = 1; i + 1 < kPoints; ++i)
    for (int v : {0, i, i + 1}) list.PrimWriteIdx(static_cast<ImDrawIdx>(base + v * 2));
}

// A round sprite in a near-square box is drawn as a circle, else as a pill.
bool IsDisc(const SpriteStyle& style, const Rect& r) {
  return style.shape == SpriteShape::Circle && std::abs(r.width - r.height) < 2.0f;
}

void FillShapeOf(ImDrawList& list, const SpriteStyle& style, const Rect& r, ImU32 col) {
  const ImVec2 a(r.x, r.y), b(r.x + r.width, r.y + r.height);
  if (style.shape == SpriteShape::None) return;
  if (IsDisc(style, r)) {
    list.AddCircleFilled(V(r.center()), std::min(r.width, r.height) * 0.5f, col,
                         CircleSegments(std::min(r.width, r.height) * 0.5f, 40));
    return;
  }
  FillRoundedRect(list, a, b, col, CornerOf(style, r));
}

// Screen-space UI turns about each element's pivot: the image's own z rotation, then each
// ancestor's, as the canvas would lay it out. Points are turned once the shape is built.
struct Turn {
  struct Step {
    Vec2 pivot;
    float c, s;
  };
  std::vector<Step> steps;
  bool any() const { return !steps.empty(); }
  ImVec2 operator()(ImVec2 p) const {
    for (const Step& t : steps) {
      const float dx = p.x - t.pivot.x, dy = p.y - t.pivot.y;
      // Canvas angles turn counter-clockwise with y up; the screen's y runs down.
      p = ImVec2(t.pivot.x + dx * t.c + dy * t.s, t.pivot.y - dx * t.s + dy * t.c);
    }
    return p;
  }
};

Turn TurnOf(const GameObject& go) {
  Turn turn;
  for (const Transform* t = &go.transform(); t; t = t->parent()) {
    const RectTransform* rt = t->gameObject().GetComponent<RectTransform>();
    if (!rt) break;
    if (rt->GetComponent<Canvas>() && rt->GetComponent<Canvas>()->isRootCanvas()) break;
    const float deg = t->localEulerAngles().z;
    if (std::abs(deg) > 0.01f && std::abs(deg - 360.0f) > 0.01f) {
      const float a = deg * Mathf::Deg2Rad;
      turn.steps.push_back({rt->ScreenPosition(), std::cos(a), std::sin(a)});
    }
  }
  return turn;
}

// One line of a wrapped label.
struct Line {
  const char* begin;
  const char* end;
  float width;
};

std::vector<Line> WrapLines(ImFont& font, float size, const std::string& s, float wrapWidth) {
  std::vector<Line> lines;
  const float scale = size / font.FontSize;
  const char* p = s.c_str();
  const char* end = p + s.size();
  while (p <= end) {
    const char* nl = p;
    while (nl < end && *nl != '\n') ++nl;
    const char* q = p;
    do {
      const char* cut = nl;
      if (wrapWidth > 0) {
        cut = font.CalcWordWrapPositionA(scale, q, nl, wrapWidth);
        if (cut <= q) cut = std::min(nl, q + 1);  // a word wider than the box still advances
      }
      // Leading spaces of a wrapped line are dropped, trailing ones do not count.
      const char* e = cut;
      while (e > q && e[-1] == ' ') --e;
      const float w = font.CalcTextSizeA(size, FLT_MAX, 0.0f, q, e).x;
      lines.push_back({q, e, w});
      q = cut;
      while (q < nl && *q == ' ') ++q;
    } while (q < nl);
    if (nl >= end) break;
    p = nl + 1;
  }
  return lines;
}

bool Fits(const std::vector<Line>& lines, float size, const Rect& r) {
  if (lines.size() * size > r.height + 0.5f) return false;
  for (const Line& l : lines)
    if (l.width > r.width + 0.5f) return false;
  return true;
}

// Lays wrapped lines out in a rectangle by one of the nine alignments.
void PlaceLines(ImDrawList& list, ImFont& font, float size, const std::vector<Line>& lines,
                const Rect& r, TextAnchor alignment, ImU32 col) {
  const int a = static_cast<int>(alignment);
  const int column = a % 3, row = a / 3;  // 0 left/upper, 1 centre/middle, 2 right/lower
  const float total = static_cast<float>(lines.size()) * size;
  float y = r.y;
  if (row == 1) y = r.y + (r.height - total) * 0.5f;
  if (row == 2) y = r.y + r.height - total;
  for (const Line& l : lines) {
    float x = r.x;
    if (column == 1) x = r.x + (r.width - l.width) * 0.5f;
    if (column == 2) x = r.x + r.width - l.width;
    if (l.end > l.begin) list.AddText(&font, size, ImVec2(std::round(x), std::round(y)), col, l.begin, l.end);
    y += size;
  }
}

}  // namespace

std::string UiDrawer::StripRichText(const std::string& text) {
  static const char* kTags[] = {"b>", "/b>", "i>", "/i>", "color=", "/color>", "size=", "/size>"};
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '<') {
      bool tag = false;
      for (const char* t : kTags) {
        if (text.compare(i + 1, std::char_traits<char>::length(t), t) == 0) {
          const std::size_t close = text.find('>', i);
          if (close != std::string::npos) {
            i = close;
            tag = true;
          }
          break;
        }
      }
      if (tag) continue;
    }
    out.push_back(text[i]);
  }
  return out;
}

void UiDrawer::Draw(World& world, ImDrawList& list) {
  stats_ = {};
  for (const UIDrawItem& item : EventSystem::Of(world).DrawList()) {
    if (!item.graphic || item.screenRect.width <= 0 || item.screenRect.height <= 0) continue;
    Color c = item.graphic->color;
    c = {c.r * item.tint.r, c.g * item.tint.g, c.b * item.tint.b, item.alpha * item.tint.a};
    if (c.a <= 0.002f) continue;
    if (const auto* image = dynamic_cast<const Image*>(item.graphic)) {
      DrawImage(list, *image, item.screenRect, c);
      ++stats_.images;
    } else if (const auto* text = dynamic_cast<const Text*>(item.graphic)) {
      DrawText(list, *text, item.screenRect, c);
      ++stats_.texts;
    }
  }
  DrawBareSliders(world, list);
  // The interface pass's labels lie over the UI tree, under the platform's own toast.
  for (const GUILabel& label : GUI::Labels(world)) DrawLabel(list, label);
  const ImVec2 size = ImGui::GetIO().DisplaySize;
  DrawToast(list, size.x, size.y);
}

void UiDrawer::DrawImage(ImDrawList& list, const Image& image, const Rect& r, const Color& c) {
  // An image that carries a scratch card is the scratch layer itself: it is drawn only where the
  // finger has not erased it yet, so what lies under it shows through the erased cells.
  if (const ScratchCard* card = image.GetComponent<ScratchCard>(); card && card->enabled()) {
    DrawScratchLayer(list, *card, r, IsWhite(image.color) ? card->coverColor : image.color, c.a);
    return;
  }
  SpriteStyle style = SpriteStyle::For(image.sprite);
  if (!style.known) {
    // A name the table lacks is reported once by name and drawn as its plain colour.
    if (reported_.insert(image.sprite).second)
      Debug::LogError("Sprite \"" + image.sprite + "\" has no look in looks/sprites.json; drawn as a plain rectangle");
    style.shape = SpriteShape::Rect;
  }
  Color fill = c;
  if (style.hasBadge && IsWhite(image.color)) {
    fill = {style.badge.r * c.r, style.badge.g * c.g, style.badge.b * c.b, style.badge.a * c.a};
  }
  const ImU32 col = ToIm(fill);
  const Turn turn = TurnOf(image.gameObject());

  bool clipped = false;
  if (image.type == ImageType::Filled && style.shape != SpriteShape::None) {
    const FillShape shape =
        ComputeFill(r, image.fillMethod, image.fillOrigin, image.fillClockwise, image.fillAmount());
    if (shape.empty()) return;
    if (shape.fan) {
      // A round sprite fills as a pie of its circle, anything else to its rectangle's edge.
      const bool round = style.shape == SpriteShape::Circle && image.fillMethod == FillMethod::Radial360;
      const float radius = std::min(r.width, r.height) * 0.5f;
      std::vector<ImVec2> pts;
      pts.reserve(shape.points.size());
      for (Vec2 p : shape.points) {
        const Vec2 d = p - shape.pivot;
        const float len = glm::length(d);
        if (round && len > 1e-4f) p = shape.pivot + d / len * radius;
        pts.push_back(turn(V(p)));
      }
      const ImVec2 pivot = turn(V(shape.pivot));
      // The fan's inner edges must not get anti-aliased fringes, or its seams show.
      const ImDrawListFlags flags = list.Flags;
      list.Flags &= ~ImDrawListFlags_AntiAliasedFill;
      for (std::size_t i = 0; i + 1 < pts.size(); ++i) list.AddTriangleFilled(pivot, pts[i], pts[i + 1], col);
      list.Flags = flags;
      // Its outer rim does get a smooth edge.
      list.AddPolyline(pts.data(), static_cast<int>(pts.size()), col, 0, 1.0f);
      return;
    }
    list.PushClipRect(ImVec2(shape.rect.x, shape.rect.y),
                      ImVec2(shape.rect.x + shape.rect.width, shape.rect.y + shape.rect.height), true);
    clipped = true;
  }

  if (style.shape == SpriteShape::Needle) {
    // Tapers from a round base at the lower edge to a point at the top; turned with its object.
    const float w = r.width, bx = r.x + w * 0.5f, by = r.y + r.height;
    const ImVec2 pts[4] = {turn(ImVec2(bx - w * 0.5f, by)), turn(ImVec2(bx - w * 0.12f, r.y)),
                           turn(ImVec2(bx + w * 0.12f, r.y)), turn(ImVec2(bx + w * 0.5f, by))};
    list.AddConvexPolyFilled(pts, 4, col);
    list.AddCircleFilled(turn(ImVec2(bx, by)), w * 0.5f, col, CircleSegments(w * 0.5f, 20));
  } else if (turn.any() && style.shape != SpriteShape::None) {
    const ImVec2 q[4] = {turn(ImVec2(r.x, r.y)), turn(ImVec2(r.x + r.width, r.y)),
                         turn(ImVec2(r.x + r.width, r.y + r.height)), turn(ImVec2(r.x, r.y + r.height))};
    list.AddQuadFilled(q[0], q[1], q[2], q[3], col);
  } else {
    // On whole pixels, so the shape's straight sides need no soft edge and its border stays on
    // it; a disc has no straight side and stays where it was laid out.
    const Rect box = IsDisc(style, r) ? r : SnappedToPixels(r);
    if (style.shape == SpriteShape::Card) {
      // A soft drop shadow under every card.
      CardShadow(list, box, CornerOf(style, box), fill.a);
    }
    if (style.bevel) {
      Rect shadow = box;
      shadow.y += std::max(2.0f, box.height * 0.06f);
      FillShapeOf(list, style, shadow, ToIm(Scale(fill, 0.62f)));
    }
    FillShapeOf(list, style, box, col);
    if (style.border || style.shape == SpriteShape::Card) {
      const Color edge = {std::min(1.0f, fill.r + 0.22f), std::min(1.0f, fill.g + 0.22f),
                          std::min(1.0f, fill.b + 0.26f), 0.9f * fill.a};
      list.AddRect(ImVec2(box.x + 1, box.y + 1), ImVec2(box.x + box.width - 1, box.y + box.height - 1), ToIm(edge),
                   std::max(0.0f, CornerOf(style, box) - 1), 0, 2.0f);
    }
  }
  const float alpha = fill.a;
  if (style.picture == SpritePicture::Bust) DrawPicture(list, style, r, alpha);
  if (style.picture == SpritePicture::Car) DrawCarPicture(list, fonts_, style, r, alpha);
  if (style.icon != SpriteIcon::None) {
    const bool bare = style.shape == SpriteShape::None;
    // On a backing the icon is white (dark on a light backing); bare it takes the image's colour.
    const Color ink = bare ? fill
                      : Luminance(fill) > 0.6f ? Color{0.1f, 0.1f, 0.12f, alpha}
                                               : Color{1, 1, 1, alpha};
    const Color tint = bare ? fill : Color{1, 1, 1, alpha};
    const float size = std::min(r.width, r.height) * style.iconShare;
    icons_.Paint(list, style.icon, V(r.center()), size, ink, tint);
  }
  if (clipped) list.PopClipRect();
}

void UiDrawer::DrawPicture(ImDrawList& list, const SpriteStyle& style, const Rect& r, float alpha) {
  const std::uint32_t v = style.variant;
  auto pick = [&](std::initializer_list<Color> palette, int shift) {
    const Color c = palette.begin()[(v >> shift) % palette.size()];
    return ToIm({c.r, c.g, c.b, c.a * alpha});
  };
  const float w = r.width, h = r.height;
  const ImVec2 o(r.x, r.y);
  auto P = [&](float x, float y) { return ImVec2(o.x + x * w, o.y + y * h); };
  const ImU32 skin = pick({{0.98f, 0.84f, 0.7f, 1}, {0.9f, 0.7f, 0.52f, 1}, {0.72f, 0.5f, 0.34f, 1},
                           {0.5f, 0.33f, 0.22f, 1}, {0.95f, 0.78f, 0.62f, 1}}, 0);
  const ImU32 hair = pick({{0.12f, 0.1f, 0.08f, 1}, {0.42f, 0.26f, 0.12f, 1}, {0.85f, 0.7f, 0.35f, 1},
                           {0.6f, 0.6f, 0.62f, 1}, {0.55f, 0.18f, 0.1f, 1}}, 4);
  const ImU32 shirt = pick({{0.2f, 0.3f, 0.6f, 1}, {0.6f, 0.15f, 0.15f, 1}, {0.2f, 0.5f, 0.3f, 1},
                            {0.35f, 0.35f, 0.38f, 1}, {0.85f, 0.6f, 0.15f, 1}, {0.45f, 0.25f, 0.55f, 1}}, 8);
  const int hairStyle = static_cast<int>((v >> 12) % 3);  // short, long, none
  const float headR = std::min(w, h) * (0.2f + 0.04f * static_cast<float>((v >> 16) % 3));
  const ImVec2 head = P(0.5f, 0.42f);
  // Shoulders and neck, then hair behind the head, the head, and the eyes.
  list.AddRectFilled(P(0.14f, 0.74f), P(0.86f, 1.0f), shirt, w * 0.18f, ImDrawFlags_RoundCornersTop);
  list.AddRectFilled(ImVec2(head.x - headR * 0.35f, head.y), ImVec2(head.x + headR * 0.35f, o.y + h * 0.8f),
                     skin);
  if (hairStyle == 1)
    list.AddRectFilled(ImVec2(head.x - headR * 1.1f, head.y - headR * 0.2f),
                       ImVec2(head.x + headR * 1.1f, head.y + headR * 1.2f), hair, headR * 0.4f);
  if (hairStyle != 2)
    list.AddCircleFilled(ImVec2(head.x, head.y - headR * 0.12f), headR * 1.06f, hair,
                         CircleSegments(headR * 1.06f, 32));
  list.AddCircleFilled(head, headR, skin, CircleSegments(headR, 32));
  const ImU32 eye = ToIm({0.1f, 0.1f, 0.12f, alpha});
  list.AddCircleFilled(ImVec2(head.x - headR * 0.38f, head.y - headR * 0.05f), headR * 0.11f, eye,
                       CircleSegments(headR * 0.11f, 12));
  list.AddCircleFilled(ImVec2(head.x + headR * 0.38f, head.y - headR * 0.05f), headR * 0.11f, eye,
                       CircleSegments(headR * 0.11f, 12));
  list.AddLine(ImVec2(head.x - headR * 0.3f, head.y + headR * 0.45f),
               ImVec2(head.x + headR * 0.3f, head.y + headR * 0.45f), eye, std::max(1.0f, headR * 0.08f));
}

void UiDrawer::DrawScratchLayer(ImDrawList& list, const ScratchCard& card, const Rect& r,
                                const Color& cover, float alpha) {
  const auto& cells = card.cells();
  const int gw = std::max(card.gridWidth, 1), gh = std::max(card.gridHeight, 1);
  if (static_cast<int>(cells.size()) != gw * gh) return;
  const float cw = r.width / gw, ch = r.height / gh;
  const ImU32 col = ToIm({cover.r, cover.g, cover.b, cover.a * alpha});
  // A foil's sheen: the upper rows of the strip a shade lighter, as light catches it.
  const ImU32 sheen = ToIm({std::min(1.0f, cover.r + 0.12f), std::min(1.0f, cover.g + 0.12f),
                            std::min(1.0f, cover.b + 0.12f), cover.a * alpha});
  int covered = 0;
  // Covered cells are merged into runs along each row: one rectangle per run.
  for (int y = 0; y < gh; ++y) {
    int x = 0;
    while (x < gw) {
      if (cells[y * gw + x]) {
        ++x;
        continue;
      }
      int run = x;
      while (run < gw && !cells[y * gw + run]) ++run;
      covered += run - x;
      list.AddRectFilled(ImVec2(r.x + x * cw, r.y + y * ch), ImVec2(r.x + run * cw, r.y + (y + 1) * ch),
                         y < gh * 2 / 5 ? sheen : col);
      x = run;
    }
  }
  // Untouched, the strip says what it is for; the words go once scratching has begun.
  if (covered == gw * gh && r.height > 8) {
    const float size = std::max(10.0f, r.height * 0.34f);
    ImFont* font = fonts_.Pick(size, true);
    const char* what = "SCRATCH HERE";
    const ImVec2 ts = font->CalcTextSizeA(size, FLT_MAX, 0.0f, what);
    list.AddText(font, size, ImVec2(r.x + (r.width - ts.x) * 0.5f, r.y + (r.height - ts.y) * 0.5f),
                 ToIm({0.3f, 0.32f, 0.36f, alpha}), what);
  }
}

void UiDrawer::DrawText(ImDrawList& list, const Text& text, const Rect& r, const Color& c) {
  if (text.text.empty()) return;
  const std::string s = StripRichText(text.text);
  const float unitsHigh = text.GetComponent<RectTransform>()
                              ? text.GetComponent<RectTransform>()->rectSize().y
                              : 0.0f;
  // Canvas units to pixels, as laid out (canvas scaling and every local scale included).
  const float k = unitsHigh > 0 ? r.height / unitsHigh : 1.0f;
  const bool bold = text.fontStyle == FontStyle::Bold || text.fontStyle == FontStyle::BoldAndItalic;

  float size = std::max(1.0f, text.fontSize * k);
  ImFont* font = fonts_.Pick(size, bold);
  std::vector<Line> lines = WrapLines(*font, size, s, r.width);
  if (text.bestFit) {
    const float lo = std::max(1.0f, text.resizeTextMinSize * k);
    size = std::max(lo, text.resizeTextMaxSize * k);
    for (;;) {
      font = fonts_.Pick(size, bold);
      lines = WrapLines(*font, size, s, r.width);
      if (size <= lo || Fits(lines, size, r)) break;
      size = std::max(lo, size - std::max(1.0f, size * 0.06f));
    }
  }

  PlaceLines(list, *font, size, lines, r, text.alignment, ToIm(c));
}

void UiDrawer::DrawLabel(ImDrawList& list, const GUILabel& label) {
  if (label.text.empty() || label.style.fontSize <= 0) return;
  const float size = static_cast<float>(label.style.fontSize);
  ImFont* font = fonts_.Pick(size, false);
  // A label keeps its size even when its rectangle is shorter than a line (it spills over).
  const std::vector<Line> lines = WrapLines(*font, size, label.text, label.rect.width);
  PlaceLines(list, *font, size, lines, label.rect, label.style.alignment, ToIm(label.style.color));
  ++stats_.labels;
}

void UiDrawer::DrawBareSliders(World& world, ImDrawList& list) {
  for (Slider* s : world.FindObjectsOfType<Slider>()) {
    if (!s->enabled() || s->fillRect || s->handleRect) continue;
    const RectTransform* rt = s->GetComponent<RectTransform>();
    if (!rt) continue;
    const Rect r = rt->GetScreenRect();
    if (r.width <= 0 || r.height <= 0) continue;
    const Color tint = s->CurrentTint();
    const bool vertical = s->direction == SliderDirection::BottomToTop ||
                          s->direction == SliderDirection::TopToBottom;
    const float t = s->normalizedValue();
    const float thick = (vertical ? r.width : r.height) * 0.35f;
    const Vec2 c = r.center();
    ImVec2 a, b, knob;
    if (!vertical) {
      a = ImVec2(r.x, c.y - thick * 0.5f);
      b = ImVec2(r.x + r.width, c.y + thick * 0.5f);
      const float fx = s->direction == SliderDirection::LeftToRight ? r.x + r.width * t
                                                                    : r.x + r.width * (1 - t);
      knob = ImVec2(fx, c.y);
      FillRoundedRect(list, a, b, ToIm({0.15f, 0.17f, 0.2f, 0.85f * tint.a}), thick * 0.5f);
      const ImVec2 fa = s->direction == SliderDirection::LeftToRight ? a : ImVec2(fx, a.y);
      const ImVec2 fb = s->direction == SliderDirection::LeftToRight ? ImVec2(fx, b.y) : b;
      FillRoundedRect(list, fa, fb, ToIm({0.25f * tint.r, 0.62f * tint.g, 0.95f * tint.b, tint.a}), thick * 0.5f);
    } else {
      a = ImVec2(c.x - thick * 0.5f, r.y);
      b = ImVec2(c.x + thick * 0.5f, r.y + r.height);
      const float fy = s->direction == SliderDirection::BottomToTop ? r.y + r.height * (1 - t)
                                                                    : r.y + r.height * t;
      knob = ImVec2(c.x, fy);
      FillRoundedRect(list, a, b, ToIm({0.15f, 0.17f, 0.2f, 0.85f * tint.a}), thick * 0.5f);
      const ImVec2 fa = s->direction == SliderDirection::BottomToTop ? ImVec2(a.x, fy) : a;
      const ImVec2 fb = s->direction == SliderDirection::BottomToTop ? b : ImVec2(b.x, fy);
      FillRoundedRect(list, fa, fb, ToIm({0.25f * tint.r, 0.62f * tint.g, 0.95f * tint.b, tint.a}), thick * 0.5f);
    }
    const float kr = thick * 1.1f;
    list.AddCircleFilled(knob, kr, ToIm({0.96f * tint.r, 0.96f * tint.g, 0.98f * tint.b, tint.a}),
                         CircleSegments(kr, 24));
    list.AddCircle(knob, kr, ToIm({0, 0, 0, 0.35f * tint.a}), CircleSegments(kr, 24), 1.5f);
  }
}

void UiDrawer::DrawToast(ImDrawList& list, float width, float height) {
  const ToastMessage* toast = Toast::Current();
  if (!toast || toast->text.empty()) return;
  const double age = Time::realtimeSinceStartup() - toast->shownAt;
  const float fadeIn = static_cast<float>(std::clamp(age / 0.2, 0.0, 1.0));
  const float fadeOut = static_cast<float>(std::clamp((toast->duration() - age) / 0.3, 0.0, 1.0));
  const float alpha = std::min(fadeIn, fadeOut);
  if (alpha <= 0) return;
  const float size = std::max(14.0f, height * 0.026f);
  ImFont* font = fonts_.Pick(size, false);
  const ImVec2 ts = font->CalcTextSizeA(size, FLT_MAX, width * 0.8f, toast->text.c_str());
  const float padX = size * 1.1f, padY = size * 0.55f;
  const ImVec2 a(width * 0.5f - ts.x * 0.5f - padX, height * 0.86f - ts.y * 0.5f - padY);
  const ImVec2 b(width * 0.5f + ts.x * 0.5f + padX, height * 0.86f + ts.y * 0.5f + padY);
  FillRoundedRect(list, a, b, ToIm({0.1f, 0.1f, 0.1f, 0.82f * alpha}), (b.y - a.y) * 0.5f);
  list.AddText(font, size, ImVec2(a.x + padX, a.y + padY), ToIm({1, 1, 1, alpha}),
               toast->text.c_str(), nullptr, width * 0.8f);
}

}  // namespace kw::desktop
