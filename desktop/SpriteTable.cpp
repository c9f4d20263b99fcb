/*
 * Fills the window's table of looks, checking each JSON entry and storing the finished style under
 * its exact name. Reading turns words into enum values through the two lists here, then lets the
 * entry's own fields override what the shape word brought. Lookups go through the one shipped
 * table and return a copy, so a caller may alter the style it gets.
 */
#include "desktop/SpriteTable.h"

#include <utility>

#include "desktop/models/ModelLibrary.h"

namespace kw::desktop {
namespace {

// A shape word also sets the corner and bevel that word stands for ("button": a rounded, pressable
// box); the entry's own "corner" and "bevel" fields may still change them.
struct ShapeWord {
  SpriteShape shape;
  float cornerShare = 0.0f;
  bool bevel = false;
};
// Corner and bevel left out here stay 0 and false. Circle and pill need no share, as the drawer
// rounds them by half the shorter side.
const std::pair<std::string_view, ShapeWord> kShapes[] = {
    {"none", {SpriteShape::None}},        {"rect", {SpriteShape::Rect}},
    {"rounded", {SpriteShape::Rounded, 0.18f}}, {"circle", {SpriteShape::Circle}},
    {"pill", {SpriteShape::Pill}},        {"card", {SpriteShape::Card}},
    {"button", {SpriteShape::Rounded, 0.25f, true}}, {"needle", {SpriteShape::Needle}}};

const std::pair<std::string_view, SpriteIcon> kIcons[] = {
    {"coin", SpriteIcon::Coin},           {"star", SpriteIcon::Star},
    {"star_empty", SpriteIcon::StarEmpty}, {"hand", SpriteIcon::Hand},
    {"lock", SpriteIcon::Lock},           {"tick", SpriteIcon::Tick},
    {"cross", SpriteIcon::Cross},         {"play", SpriteIcon::Play},
    {"pause", SpriteIcon::Pause},         {"gear", SpriteIcon::Gear},
    {"retry", SpriteIcon::Retry},         {"music", SpriteIcon::Music},
    {"sound", SpriteIcon::Sound},         {"warning", SpriteIcon::Warning},
    {"home", SpriteIcon::Home},           {"info", SpriteIcon::Info},
    {"heart", SpriteIcon::Heart},         {"arrow_left", SpriteIcon::ArrowLeft},
    {"arrow_right", SpriteIcon::ArrowRight}, {"arrow_up", SpriteIcon::ArrowUp},
    {"arrow_down", SpriteIcon::ArrowDown}, {"question", SpriteIcon::Question},
    {"siren", SpriteIcon::Siren},         {"megaphone", SpriteIcon::Megaphone},
    {"gun", SpriteIcon::Gun},             {"knife", SpriteIcon::Knife},
    {"car", SpriteIcon::Car},             {"sparkle", SpriteIcon::Sparkle},
    {"wifi", SpriteIcon::Wifi}};

// Bytes are taken as unsigned, so a name outside ASCII hashes alike whether or not the platform's
// char is signed.
std::uint32_t Hash(std::string_view s) {
  std::uint32_t h = 2166136261u;  // FNV-1a: stable across runs and platforms
  for (unsigned char ch : s) h = (h ^ ch) * 16777619u;
  return h;
}

}  // namespace

void SpriteTable::Read(const ContentNode& root) {
  root.OnlyFields({"sprites"});
  for (const auto& [name, look] : root["sprites"].Members()) {
    look.OnlyFields({"shape", "corner", "bevel", "border", "icon", "iconSize", "badge", "picture",
                     "model", "paint", "band"});
    SpriteStyle s;
    s.known = true;
    const ShapeWord shape = look.Has("shape") ? look["shape"].OneOf<ShapeWord>(kShapes) : ShapeWord{SpriteShape::Rect};
    s.shape = shape.shape;
    // "button" alone gives 0.25; with "corner" at 0.1 it gives 0.1 and still keeps its bevel. With
    // no shape word the default is 0.
    s.cornerShare = look.NumberOr("corner", shape.cornerShare, 0.0f, 0.5f);
    s.bevel = look.FlagOr("bevel", shape.bevel);
    s.border = look.FlagOr("border", false);
    if (look.Has("icon")) s.icon = look["icon"].OneOf<SpriteIcon>(kIcons);
    if (s.shape == SpriteShape::None) s.iconShare = 0.92f;  // a bare icon fills its box
    // Read after the bare-icon default, so a stated size wins over both 0.92 and the usual 0.62.
    if (look.Has("iconSize")) s.iconShare = look["iconSize"].NumberAbove(0.0f, 1.0f);
    if (look.Has("badge")) {
      s.badge = look["badge"].HexColour();
      s.hasBadge = true;
    }
    if (look.Has("paint")) s.paint = look["paint"].HexColour();
    if (look.Has("band")) s.band = look["band"].HexColour();
    if (look.Has("picture")) {
      s.picture = look["picture"].OneOf<SpritePicture>({{"bust", SpritePicture::Bust}, {"car", SpritePicture::Car}});
      // Entries without a picture keep variant 0; the drawer picks a bust's colours and hair from
      // these bits.
      s.variant = Hash(name);
    }
    // The model is looked up while the table loads, so a wrong name is reported here and not when
    // the picture is drawn. A model of another family is refused too.
    if (s.picture == SpritePicture::Car) {
      s.model = look["model"].Text();
      const auto* model = ModelLibrary::Shipped().Find(s.model);
      if (!model || model->family != ModelLibrary::Family::Car)
        look["model"].Fail("a car of the model table (models.json), not " + look["model"].Dump());
    } else if (look.Has("model")) {
      look["model"].Fail("no model here: only a car picture names one");
    }
    entries_.emplace(name, std::move(s));
  }
}

SpriteTable& SpriteTable::Shipped() { return ShippedTable<SpriteTable>("sprites.json"); }

SpriteStyle SpriteStyle::For(std::string_view spriteName) {
  if (spriteName.empty()) {
    SpriteStyle plain;
    plain.known = true;  // no sprite: the plain rectangle of the image's colour
    return plain;
  }
  // An unlisted name gets a default style with `known` false, which makes the drawer log it; the
  // empty name returns earlier to avoid that.
  if (const SpriteStyle* s = SpriteTable::Shipped().Find(spriteName)) return *s;
  return {};
}

}  // namespace kw::desktop
