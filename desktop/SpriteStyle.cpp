#include "desktop/SpriteStyle.h"

#include "desktop/NameWords.h"

#include <initializer_list>

namespace kw::desktop {
namespace {

bool Has(const std::string& name, std::initializer_list<const char*> words) {
  return HasAnyWord(name, words);
}

struct Icon {
  std::initializer_list<const char*> words;
  const char* glyph;
};

// Icons from DejaVu Sans's symbol blocks; first match wins, so specific words come first.
const Icon kIcons[] = {
    {{"setting", "gear", "option"}, "\xE2\x9A\x99"},           // gear
    {{"close", "cross", "exit", "cancel"}, "\xE2\x9C\x96"},    // heavy x
    {{"pause"}, "\xE2\x9D\x9A\xE2\x9D\x9A"},                   // two bars
    {{"retry", "restart", "reload", "replay"}, "\xE2\x86\xBB"},  // clockwise arrow
    {{"music"}, "\xE2\x99\xAB"},                               // notes
    {{"sound", "volume", "sfx"}, "\xE2\x99\xAA"},              // note
    {{"star"}, "\xE2\x98\x85"},                                // star
    {{"check", "done"}, "\xE2\x9C\x94"},                      // check mark
    {{"warning", "alert"}, "\xE2\x9A\xA0"},                    // warning sign
    {{"coin", "cash", "money", "dollar"}, "$"},
    {{"video", "rewarded", "watch", "play", "ad_"}, "\xE2\x96\xB6"},  // play triangle
    {{"home", "menu"}, "\xE2\x8C\x82"},                        // house
    {{"info"}, "i"},
    {{"heart", "life"}, "\xE2\x99\xA5"},
    {{"lock"}, "\xE2\x9A\xBF"},                                // squared key
    {{"arrowleft", "arrow_left", "left"}, "\xE2\x97\x80"},
    {{"arrowright", "arrow_right", "right", "next"}, "\xE2\x96\xB6"},
    {{"arrowup", "arrow_up"}, "\xE2\x96\xB2"},
    {{"arrowdown", "arrow_down"}, "\xE2\x96\xBC"},
};

}  // namespace

SpriteStyle SpriteStyle::For(std::string_view spriteName) {
  SpriteStyle s;
  if (spriteName.empty()) return s;
  const std::string n = LowerCase(spriteName);

  if (Has(n, {"background", "fullscreen", "overlay", "fade", "backdrop"})) {
    // Screen covers stay plain rectangles (and "background" is no "round").
  } else if (Has(n, {"rounded"})) {
    s.shape = SpriteShape::Rounded;
    s.cornerShare = 0.18f;
  } else if (Has(n, {"circle", "round", "dot", "knob", "handle", "ring", "radial", "coin",
                     "badge"})) {
    s.shape = SpriteShape::Circle;
  } else if (Has(n, {"pill", "capsule", "toast"})) {
    s.shape = SpriteShape::Pill;
  } else if (Has(n, {"button", "btn"})) {
    s.shape = SpriteShape::Rounded;
    s.cornerShare = 0.25f;
    s.bevel = true;
  } else if (Has(n, {"panel", "popup", "dialog", "window", "card", "frame", "box", "bar",
                     "slot", "bg"})) {
    s.shape = SpriteShape::Rounded;
    s.cornerShare = 0.12f;
    s.border = Has(n, {"panel", "popup", "dialog", "card", "frame"});
  }
  const bool shaped = s.shape != SpriteShape::Rect;

  // "play" in "player" or "display" is no play button.
  const bool notPlay = Has(n, {"player", "display"});
  for (const Icon& icon : kIcons) {
    if (notPlay && icon.glyph == std::string_view("\xE2\x96\xB6") && !Has(n, {"video", "next"}))
      continue;
    if (Has(n, icon.words)) {
      s.glyph = icon.glyph;
      s.glyphOnly = !shaped;
      break;
    }
  }

  // Portraits and car pictures, unless the name already asked for an icon ("CarIconOnCheck").
  if (s.glyph.empty()) {
    if (Has(n, {"portrait", "face", "avatar", "mugshot", "citizen", "driver"}))
      s.picture = SpritePicture::Bust;
    else if (Has(n, {"car_", "patrolcar", "vehicle", "carpic", "carimage", "carpreview"}))
      s.picture = SpritePicture::Car;
    if (s.picture != SpritePicture::None) {
      std::uint32_t h = 2166136261u;  // FNV-1a: stable across runs and platforms
      for (unsigned char ch : n) h = (h ^ ch) * 16777619u;
      s.variant = h;
    }
  }

  // Badge colours for names that carry a meaning of their own.
  auto badge = [&s](Color c) {
    s.badge = c;
    s.hasBadge = true;
  };
  if (Has(n, {"coin", "cash", "money", "gold", "dollar"})) badge({0.98f, 0.76f, 0.16f, 1});
  else if (Has(n, {"red", "danger", "arrest", "close", "cancel"})) badge({0.86f, 0.2f, 0.2f, 1});
  else if (Has(n, {"green", "accept", "confirm", "letgo"})) badge({0.22f, 0.7f, 0.3f, 1});
  else if (Has(n, {"blue", "police", "info"})) badge({0.16f, 0.4f, 0.85f, 1});
  else if (Has(n, {"yellow", "warning", "fine"})) badge({0.98f, 0.8f, 0.2f, 1});
  else if (Has(n, {"video", "rewarded", "ad_"})) badge({0.55f, 0.3f, 0.85f, 1});
  else if (Has(n, {"panel", "popup", "dialog"})) badge({0.13f, 0.16f, 0.22f, 0.94f});
  return s;
}

}  // namespace kw::desktop
