#include "desktop/SpriteTable.h"

#include <utility>

#include "desktop/LookFile.h"
#include "desktop/models/ModelLibrary.h"

namespace kw::desktop {
namespace {

const std::pair<const char*, SpriteShape> kShapes[] = {
    {"none", SpriteShape::None},     {"rect", SpriteShape::Rect},   {"rounded", SpriteShape::Rounded},
    {"circle", SpriteShape::Circle}, {"pill", SpriteShape::Pill},   {"card", SpriteShape::Card},
    {"button", SpriteShape::Rounded}, {"needle", SpriteShape::Needle}};

const std::pair<const char*, SpriteIcon> kIcons[] = {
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

template <class T, std::size_t N>
bool Pick(const std::pair<const char*, T> (&list)[N], const std::string& word, T& out) {
  for (const auto& [name, value] : list)
    if (word == name) {
      out = value;
      return true;
    }
  return false;
}

std::uint32_t Hash(std::string_view s) {
  std::uint32_t h = 2166136261u;  // FNV-1a: stable across runs and platforms
  for (unsigned char ch : s) h = (h ^ ch) * 16777619u;
  return h;
}

}  // namespace

bool SpriteTable::LoadText(const std::string& jsonText, const std::string& source) {
  entries_.clear();
  const nlohmann::json doc = nlohmann::json::parse(jsonText, nullptr, false);
  const nlohmann::json* sprites = look_file::EntriesOf(doc, "sprites");
  if (doc.is_discarded() || !sprites) {
    error_ = source + ": expected an object with a \"sprites\" object";
    return false;
  }
  static const char* const kFields[] = {"shape", "corner", "bevel", "border", "icon", "iconSize",
                                        "badge", "picture", "model", "paint", "band"};
  for (const auto& [name, look] : sprites->items()) {
    const std::string where = source + ": sprites." + name;
    auto fail = [&](const std::string& field, const std::string& why) {
      error_ = where + "." + field + ": " + why;
      return false;
    };
    if (!look.is_object()) return fail("shape", "an entry is an object");
    for (const auto& [field, value] : look.items()) {
      bool listed = false;
      for (const char* f : kFields) listed = listed || field == f;
      if (!listed) return fail(field, "not a field of a sprite look");
    }
    SpriteStyle s;
    s.known = true;
    const std::string shape = look.value("shape", std::string("rect"));
    if (!Pick(kShapes, shape, s.shape))
      return fail("shape", "\"" + shape + "\" is not rect, rounded, circle, pill, card, button, needle or none");
    if (shape == "button") {
      s.cornerShare = 0.25f;
      s.bevel = true;
    } else if (shape == "rounded") {
      s.cornerShare = 0.18f;
    }
    if (look.contains("corner")) {
      if (!look["corner"].is_number() || look["corner"].get<float>() < 0 || look["corner"].get<float>() > 0.5f)
        return fail("corner", "a share of the shorter side from 0 to 0.5 is needed");
      s.cornerShare = look["corner"];
    }
    for (const char* flag : {"bevel", "border"}) {
      if (!look.contains(flag)) continue;
      if (!look[flag].is_boolean()) return fail(flag, "true or false is needed");
      (std::string_view(flag) == "bevel" ? s.bevel : s.border) = look[flag].get<bool>();
    }
    if (look.contains("icon")) {
      const std::string icon = look["icon"].is_string() ? look["icon"].get<std::string>() : "";
      if (!Pick(kIcons, icon, s.icon)) return fail("icon", "\"" + icon + "\" is not an icon this window draws");
    }
    if (s.shape == SpriteShape::None) s.iconShare = 0.92f;  // a bare icon fills its box
    if (look.contains("iconSize")) {
      if (!look["iconSize"].is_number() || look["iconSize"].get<float>() <= 0 || look["iconSize"].get<float>() > 1)
        return fail("iconSize", "a share of the shorter side above 0, at most 1, is needed");
      s.iconShare = look["iconSize"];
    }
    for (const char* field : {"badge", "paint", "band"}) {
      if (!look.contains(field)) continue;
      const auto c = look_file::ParseColour(look[field]);
      if (!c) return fail(field, "a colour \"#RRGGBB\" or \"#RRGGBBAA\" is needed");
      if (std::string_view(field) == "badge") {
        s.badge = *c;
        s.hasBadge = true;
      } else if (std::string_view(field) == "paint") {
        s.paint = *c;
      } else {
        s.band = *c;
      }
    }
    if (look.contains("picture")) {
      const std::string picture = look["picture"].is_string() ? look["picture"].get<std::string>() : "";
      if (picture == "bust") {
        s.picture = SpritePicture::Bust;
      } else if (picture == "car") {
        s.picture = SpritePicture::Car;
        s.model = look.value("model", std::string());
        const auto* model = ModelLibrary::Shipped().Find(s.model);
        if (!model || model->family != ModelLibrary::Family::Car)
          return fail("model", "\"" + s.model + "\" is no car of the model table");
      } else {
        return fail("picture", "\"" + picture + "\" is not bust or car");
      }
      s.variant = Hash(name);
    } else if (look.contains("model")) {
      return fail("model", "only a car picture names a model");
    }
    entries_.emplace(name, std::move(s));
  }
  error_.clear();
  return true;
}

SpriteTable& SpriteTable::Shipped() { return ShippedTable<SpriteTable>("sprites.json"); }

SpriteStyle SpriteStyle::For(std::string_view spriteName) {
  if (spriteName.empty()) {
    SpriteStyle plain;
    plain.known = true;  // no sprite: the plain rectangle of the image's colour
    return plain;
  }
  if (const SpriteStyle* s = SpriteTable::Shipped().Find(spriteName)) return *s;
  return {};
}

}  // namespace kw::desktop
