// The window's look tables against the names the game uses: every sprite and material a scene
// shows (built, played a while, and the names its scripts swap in later) has an entry, and a
// damaged table fails its load naming the entry and the field.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>

#include "desktop/MaterialTable.h"
#include "desktop/PostEffectTable.h"
#include "desktop/SpriteTable.h"
#include "engine_api/AssetsDir.h"
#include "engine_api/Effects.h"
#include "engine_api/Render.h"
#include "engine_api/UI.h"
#include "engine_api/World.h"
#include "patrol/RaycastManager.h"
#include "patrol_hud/UIManager.h"
#include "patrol_hud/UpgradeManager.h"
#include "speed_scan/UIManager_CS.h"
#include "speed_scan/UpgradeManager_Cs.h"
#include "stop_search/BodySearchTrigger.h"
#include "stop_search/LevelController_SS.h"
#include "tests/desktop/EveryGameScene.h"

namespace {

using namespace kw;
using kw::desktop::MaterialTable;
using kw::desktop::SpriteTable;

// Both sets hold labelled names, so a name used in two scenes gives two entries. A failing lookup
// can then say where the name came from, and the size check counts label and name pairs, not
// distinct names.
struct UsedNames {
  // The label before ": " is a scene's name, or a file name when the entry came from the content
  // files.
  std::set<std::string> sprites, materials;  // "scene: name"
};

// A template, because the two garage managers are separate types that share these field names.
// Both the selected and the unselected pictures go in, since the garage swaps between them and a
// scene shows only one of each pair at a time. There is no check for empty text here, unlike in
// Collect, so an empty field would go in as a label with nothing after it.
template <class Garage>
void AddGarageLooks(const Garage& g, const std::string& scene, std::set<std::string>& out) {
  // The list holds pointers, so the strings are not copied just to be walked once.
  for (const std::string* s : {&g.selectedBGButton, &g.unselectedBGButton, &g.buttonSelectedBg,
                               &g.buttonUnSelectedBG, &g.selectedCarIcon, &g.unselectedCarIcon,
                               &g.selectedSirenIcon, &g.unselectedSirenIcon})
    out.insert(scene + ": " + *s);
}

// Every object of the scene, shown or not, with the names its components draw or swap in.
void Collect(GameObject& go, const std::string& scene, UsedNames& used) {
  // An empty name means the component draws without a sprite, so there is nothing to look up.
  auto sprite = [&](const std::string& s) {
    if (!s.empty()) used.sprites.insert(scene + ": " + s);
  };
  // Same rule as for sprites, but into the other set: the two kinds of name are looked up in
  // different tables.
  auto material = [&](const std::string& m) {
    if (!m.empty()) used.materials.insert(scene + ": " + m);
  };
  // These checks stand side by side rather than as else branches, because one object can carry
  // several of the components and each adds its own names.
  if (auto* i = go.GetComponent<Image>()) sprite(i->sprite);
  if (auto* c = go.GetComponent<ScratchCard>()) sprite(c->coverSprite);
  if (auto* r = go.GetComponent<MeshRenderer>()) material(r->material);
  if (auto* l = go.GetComponent<LineRenderer>()) material(l->material);
  // Prompt pictures are swapped in by the script, so the Image on screen may not show them during
  // the short play. Reading the script's own list catches them all.
  if (auto* u = go.GetComponent<UIManager>()) for (const auto& s : u->_PromtSprite) sprite(s);
  if (auto* u = go.GetComponent<UIManager_CS>()) for (const auto& s : u->_PromtSprite) sprite(s);
  // The gun and knife sprites are taken from the trigger's fields for the same reason: which of
  // them appears depends on how the search goes.
  if (auto* t = go.GetComponent<BodySearchTrigger>()) {
    sprite(t->gunSprite);
    sprite(t->knifeSprite);
  }
  // Both highlight materials are read from the fields, so the result does not depend on what the
  // ray happened to hit.
  if (auto* r = go.GetComponent<RaycastManager>()) {
    material(r->yellowMat);
    material(r->greenMat);
  }
  if (auto* l = go.GetComponent<LevelController_SS>()) material(l->angryMouthMaterial);
  if (auto* g = go.GetComponent<UpgradeManager>()) AddGarageLooks(*g, scene, used.sprites);
  if (auto* g = go.GetComponent<UpgradeManager_Cs>()) AddGarageLooks(*g, scene, used.sprites);
  // The walk goes down through the transforms, so handing in the root objects is enough to reach
  // the whole tree. The scene's name is passed on unchanged, and each child's entries get the same
  // label as its parent's.
  for (int i = 0; i < go.transform().childCount(); ++i) Collect(go.transform().GetChild(i)->gameObject(), scene, used);
}

// Portraits and garage pictures the content names (shown only once a level reaches them).
void CollectContent(const nlohmann::json& v, const std::string& file, const std::string& key,
                    std::set<std::string>& out) {
  // An object replaces the key with that of each member, so a string is judged by the nearest
  // field name above it.
  if (v.is_object()) {
    for (const auto& [k, child] : v.items()) CollectContent(child, file, k, out);
  } else if (v.is_array()) {
    // An array hands on the key it was found under, as its elements have none of their own. With
    // "unlockPanelCars": ["A", "B"] both A and B arrive with the key "unlockPanelCars" and are
    // collected.
    for (const auto& child : v) CollectContent(child, file, key, out);
  } else if (v.is_string() && (key == "sprite" || key == "image" || key == "driverImage" || key == "unlockPanelCars")) {
    // Only the four keys above are known to hold picture names. A new content field that names a
    // sprite has to be added there, or its names go unchecked.
    out.insert(file + ": " + v.get<std::string>());
  }
}

// Gathers the names from two sources: the scenes as they are played, and the JSON content on disk.
// The work is done on the first call and kept in a static, so later callers get the same set
// without playing the scenes again.
const UsedNames& NamesTheGameUses() {
  static const UsedNames used = [] {
    UsedNames u;
    // The callback gets the live world of a scene and copies the names out as strings, so nothing
    // in the result points into a world that is gone.
    test::PlayEveryGameScene(6, 30, [&u](const SceneDef& def, test::TestWorld& tw) {
      for (GameObject* root : tw->RootObjects()) Collect(*root, def.name, u);
    });
    // The whole assets folder is searched, so a content file in a new subfolder is picked up
    // without a change here.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(kw::AssetsDir())) {
      // Files lying directly in a folder called "looks" are the tables themselves. They define
      // looks and do not use them, so reading them here would mix the two sides of the comparison.
      if (entry.path().extension() != ".json" || entry.path().parent_path().filename() == "looks") continue;
      std::ifstream in(entry.path());
      // With exceptions turned off, a file that does not parse gives a discarded value. That is
      // neither object, array nor string, so CollectContent takes nothing from it and the walk
      // goes on.
      const auto doc = nlohmann::json::parse(in, nullptr, false);
      // The key starts empty, so a string at the top of a document matches no picture field.
      CollectContent(doc, entry.path().filename().string(), "", u.sprites);
    }
    return u;
  }();
  return used;
}

// Cuts at the first ": ", so "Garage: Coin" gives "Coin". This relies on the entry having been
// built with that separator and on the label not containing it.
std::string NameOf(const std::string& entry) { return entry.substr(entry.find(": ") + 2); }

// Checks that there are entries as well as no error, since a table that was read but came out
// empty would also report no error.
TEST(LookTables, TheShippedTablesLoad) {
  EXPECT_EQ(SpriteTable::Shipped().error(), "");
  EXPECT_EQ(MaterialTable::Shipped().error(), "");
  EXPECT_FALSE(SpriteTable::Shipped().Names().empty());
  EXPECT_FALSE(MaterialTable::Shipped().Names().empty());
}

// A sprite renamed in a builder, or a new one without a look, fails here instead of drawing a
// blank rectangle in the window.
TEST(LookTables, EverySpriteAndMaterialTheGameUsesHasALook) {
  const UsedNames& used = NamesTheGameUses();
  // Guards the loops below: if the gathering broke and found nothing, they would pass without
  // checking a single name.
  EXPECT_GT(used.sprites.size(), 40u);
  for (const std::string& entry : used.sprites)
    EXPECT_NE(SpriteTable::Shipped().Find(NameOf(entry)), nullptr) << "sprite " << entry;
  // Expectations rather than assertions, so one run lists all the missing looks with the scene or
  // file that needs each.
  for (const std::string& entry : used.materials)
    EXPECT_NE(MaterialTable::Shipped().Find(NameOf(entry)), nullptr) << "material " << entry;
}

// Each error starts "<file>: <entry path>: expected" (the content reader's form, which the error
// card shows) and says what the value should have been.
TEST(LookTables, ADamagedTableNamesTheEntryAndField) {
  // One broken text with the place and wording its error must have. Only a part of the wording is
  // kept, so long lists of allowed values need not be repeated in full.
  struct Case {
    bool sprites;  // the sprite table, else the material table
    const char* json;
    const char* field;
    const char* expected;  // a part of what follows "expected "
  };
  // Several rows sit on the edge of a rule: iconSize 0 is refused because its range starts above
  // 0, and "#fff" because the short colour form is not accepted. The picture kind decides about
  // the model: "car" needs one, "bust" refuses one. The "dragon" text appears twice, once to check
  // the start of the list of icons and once to check that the bad value is quoted at its end.
  const Case cases[] = {
      {true, "[]", "(top level)", "an object"},
      {true, R"({"sprite": {}})", "sprite", "one of the fields sprites"},
      {true, R"({"sprites": {"Coin": {"shape": "hexagon"}}})", "sprites.Coin.shape", "\"button\" or \"needle\", not \"hexagon\""},
      {true, R"({"sprites": {"Coin": {"icon": "dragon"}}})", "sprites.Coin.icon", "\"coin\", \"star\", "},
      {true, R"({"sprites": {"Coin": {"icon": "dragon"}}})", "sprites.Coin.icon", ", not \"dragon\""},
      {true, R"({"sprites": {"Coin": {"badge": "gold"}}})", "sprites.Coin.badge", "a colour \"#RRGGBB\" or \"#RRGGBBAA\", not \"gold\""},
      {true, R"({"sprites": {"Coin": {"badge": "#12345G"}}})", "sprites.Coin.badge", "a colour"},
      {true, R"({"sprites": {"Coin": {"badge": 16777215}}})", "sprites.Coin.badge", "a colour"},
      {true, R"({"sprites": {"Coin": {"corner": 0.9}}})", "sprites.Coin.corner", "a number from 0 to 0.5"},
      {true, R"({"sprites": {"Coin": {"iconSize": 0}}})", "sprites.Coin.iconSize", "a number above 0 and at most 1"},
      {true, R"({"sprites": {"Coin": {"bevel": "yes"}}})", "sprites.Coin.bevel", "true or false"},
      {true, R"({"sprites": {"Coin": {"glow": true}}})", "sprites.Coin.glow", "one of the fields shape, corner"},
      {true, R"({"sprites": {"Coin": 3}})", "sprites.Coin", "an object"},
      {true, R"({"sprites": {"Pic": {"picture": "car", "model": "car.tank"}}})", "sprites.Pic.model", "a car of the model table (models.json), not \"car.tank\""},
      {true, R"({"sprites": {"Pic": {"picture": "car", "model": "prop.bomb"}}})", "sprites.Pic.model", "a car of the model table"},
      {true, R"({"sprites": {"Pic": {"picture": "car"}}})", "sprites.Pic.model", "a non-empty text"},
      {true, R"({"sprites": {"Pic": {"picture": "bust", "model": "car.sedan"}}})", "sprites.Pic.model", "no model here"},
      {true, R"({"sprites": {"Pic": {"picture": "photo"}}})", "sprites.Pic.picture", "\"bust\" or \"car\", not \"photo\""},
      // Entries are checked in the order of their names: the first bad one in that order is named.
      {true, R"({"sprites": {"Zebra": {"shape": "x"}, "Apple": {"icon": "x"}}})", "sprites.Apple.icon", "\"coin\""},
      {false, R"({"materials": []})", "materials", "an object"},
      {false, R"({"materials": {"Glass": {"gloss": 0.5}}})", "materials.Glass.color", "a colour"},
      {false, R"({"materials": {"Glass": {"color": "#fff"}}})", "materials.Glass.color", "a colour"},
      {false, R"({"materials": {"Glass": {"color": "#FFFFFF", "gloss": 2}}})", "materials.Glass.gloss", "a share from 0 to 1"},
      {false, R"({"materials": {"Glass": {"color": "#FFFFFF", "glow": -0.1}}})", "materials.Glass.glow", "a share from 0 to 1"},
      {false, R"({"materials": {"Glass": {"color": "#FFFFFF", "shine": 1}}})", "materials.Glass.shine", "one of the fields color, gloss, glow"},
      {false, R"({"materials": {"Glass": )", "(top level)", "valid JSON"},
  };
  // Both tables are made anew for each row, so an error or entry from one row cannot reach the
  // next.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.json);
    SpriteTable sprites;
    MaterialTable materials;
    const bool loaded = c.sprites ? sprites.LoadText(c.json, "looks.json") : materials.LoadText(c.json, "looks.json");
    const std::string& error = c.sprites ? sprites.error() : materials.error();
    EXPECT_FALSE(loaded);
    // For the "hexagon" row this gives "looks.json: sprites.Coin.shape: expected ".
    const std::string head = std::string("looks.json: ") + c.field + ": expected ";
    // Searching backwards from position 0 can only match at the very start, so this is a test for
    // a prefix.
    EXPECT_EQ(error.rfind(head, 0), 0u) << error;
    // The search starts behind the head, so words in the file name or the field path cannot
    // satisfy it.
    EXPECT_NE(error.find(c.expected, head.size()), std::string::npos) << error;
    EXPECT_TRUE((c.sprites ? sprites.Names() : materials.Names()).empty()) << "a failed load keeps no entries";
  }
}

// A failed load leaves nothing of the table behind, and a good load after it clears the error.
TEST(LookTables, ALoadReplacesTheTableWhole) {
  // The same object goes through all the loads below, since what is tested is what one load leaves
  // for the next.
  MaterialTable materials;
  ASSERT_TRUE(materials.LoadText(R"({"materials": {"Glass": {"color": "#FFFFFF"}}})", "m.json"));
  // Road is valid and comes before Sky in name order, so it has been read by the time "blue" is
  // refused. It must still be missing afterwards, and so must Glass from the load before.
  EXPECT_FALSE(materials.LoadText(R"({"materials": {"Road": {"color": "#000000"}, "Sky": {"color": "blue"}}})", "m.json"));
  EXPECT_EQ(materials.Find("Glass"), nullptr);
  EXPECT_EQ(materials.Find("Road"), nullptr);
  ASSERT_TRUE(materials.LoadText(R"({"materials": {"Road": {"color": "#000000"}}})", "m.json"));
  EXPECT_EQ(materials.error(), "");
  EXPECT_NE(materials.Find("Road"), nullptr);
  // A file that cannot be opened is reported in the same form as bad content, with the path as the
  // file name and the top level as the place.
  EXPECT_FALSE(materials.Load("/nonexistent/looks/materials.json"));
  EXPECT_EQ(materials.error(), "/nonexistent/looks/materials.json: (top level): expected a file that can be read");
}

// Covers values that are written out and values that follow from others.
TEST(LookTables, EntriesReadAsWritten) {
  SpriteTable sprites;
  ASSERT_TRUE(sprites.LoadText(R"({"sprites": {
      "Go": {"shape": "button", "badge": "#27AE60"},
      "Star": {"shape": "none", "icon": "star"},
      "Pic": {"picture": "car", "model": "car.police.suv", "paint": "#FFFFFF80"}}})", "s.json"))
      << sprites.error();
  const auto* go = sprites.Find("Go");
  ASSERT_NE(go, nullptr);
  // The text sets no bevel: it comes with the shape "button". In the same way hasBadge follows
  // from a badge colour being given.
  EXPECT_TRUE(go->bevel);
  EXPECT_TRUE(go->hasBadge);
  // Two hex digits make one channel: AE is 174, and 174 / 255 is about 0.682.
  EXPECT_NEAR(go->badge.g, 0xAE / 255.0f, 1e-4f);
  EXPECT_EQ(sprites.Find("Star")->shape, desktop::SpriteShape::None);
  EXPECT_EQ(sprites.Find("Star")->icon, desktop::SpriteIcon::Star);
  EXPECT_EQ(sprites.Find("Pic")->model, "car.police.suv");
  // The fourth pair of digits is the opacity: 80 in hex is 128, so about 0.502.
  EXPECT_NEAR(sprites.Find("Pic")->paint.a, 128 / 255.0f, 1e-4f);
  EXPECT_EQ(sprites.Find("go"), nullptr);  // exact names only

  MaterialTable materials;
  ASSERT_TRUE(materials.LoadText(R"({"materials": {"Glass": {"color": "#40597399", "gloss": 0.9}}})", "m.json"));
  const auto* m = materials.Find("Glass");
  ASSERT_NE(m, nullptr);
  // A material keeps its opacity in a field of its own, filled from the last pair of digits: 99 in
  // hex is 153, and 153 / 255 is 0.6.
  EXPECT_NEAR(m->alpha, 0x99 / 255.0f, 1e-4f);
  EXPECT_FLOAT_EQ(m->gloss, 0.9f);
  EXPECT_EQ(materials.Find("Glass_Tinted"), nullptr);  // no word matching
}

}  // namespace

// The post-processing tint comes from the profile's exact name: a profile the scenes use has an
// entry, a damaged entry names its field, and a name that only contains a word ("NightDrive")
// gets no tint.
TEST(LookTables, PostEffectProfilesByExactName) {
  const kw::desktop::PostEffectTable& shipped = kw::desktop::PostEffectTable::Shipped();
  EXPECT_EQ(shipped.error(), "");
  ASSERT_NE(shipped.Find("Default"), nullptr);  // the patrol camera's profile
  ASSERT_NE(shipped.Find("Night"), nullptr);
  // The tint is optional within an entry, so finding the profile does not yet prove that it has
  // one.
  ASSERT_TRUE(shipped.Find("Night")->tint.has_value());
  EXPECT_EQ(shipped.Find("NightDrive"), nullptr);

  // Each message is the start of the error. An unknown field at the top is named before the
  // missing "profiles" is, as the first two rows show.
  const std::pair<const char*, const char*> damaged[] = {
      {R"({"looks": {}})", "looks.json: looks: expected one of the fields profiles"},
      {R"({})", "looks.json: profiles: expected an object"},
      {R"({"profiles": {"Night": {"tint": "blue"}}})", "looks.json: profiles.Night.tint: expected a colour"},
      {R"({"profiles": {"Night": {"tone": "#FFFFFF"}}})",
       "looks.json: profiles.Night.tone: expected one of the fields tint"},
      {R"({"profiles": {"Night": 3}})", "looks.json: profiles.Night: expected an object"},
  };
  for (const auto& [json, message] : damaged) {
    kw::desktop::PostEffectTable table;
    EXPECT_FALSE(table.LoadText(json, "looks.json")) << json;
    EXPECT_EQ(table.error().rfind(message, 0), 0u) << table.error();
  }
}
