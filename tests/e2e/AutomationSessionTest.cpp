// The automation session in process, on a small UI fixture: what a finger can and cannot click.
#include <gtest/gtest.h>

#include "engine/automation/AutomationSession.h"
#include "engine/automation/ObjectLookup.h"
#include "engine_api/Animation.h"
#include "engine_api/BackKey.h"
#include "engine_api/EngineLayers.h"
#include "engine_api/Physics.h"
#include "engine_api/PlayerPrefs.h"
#include "engine_api/Time.h"
#include "engine_api/UI.h"
#include "engine_api/World.h"

using nlohmann::json;

namespace {

// The world and the command table are declared before the session because members are built in
// declaration order and the session is constructed from both; moving it above them would hand it
// unbuilt objects. The click handlers capture this, so a fixture has to stay where it was built: a
// copied or moved one would still count into the first.
struct UiFixture {
  UiFixture() : world(kw::WorldOptions{}), commands(kw::automation::MakeDefaultCommands()),
                session(world, commands) {
    world.MakeCurrent();
    kw::InstallEngineLayers(world);
    kw::GameObject* canvas = world.CreateGameObject("Canvas");
    kw::RectTransform::Ensure(*canvas);
    canvas->AddComponent<kw::Canvas>();
    // The buttons are 120 tall and stand 300 apart vertically, so "Ok", "Locked", "Hidden" and
    // "Under" don't overlap, and a refused click can be blamed on the button's own state.
    ok = MakeButton(*canvas, "Ok", {0, 0});
    ok->onClick.AddSceneBinding([this] { ++okClicks; });
    locked = MakeButton(*canvas, "Locked", {0, 300});
    locked->interactable = false;
    hidden = MakeButton(*canvas, "Hidden", {0, -300});
    hidden->gameObject().SetActive(false);
    // The rectangle keeps its 300 by 120 size, and only the zero scale takes its area away. The
    // button is active and interactable, so the missing area is the one thing left to refuse.
    MakeButton(*canvas, "Flat", {300, 0})->transform().SetLocalScale({0, 0, 0});
    under = MakeButton(*canvas, "Under", {0, 600});
    under->onClick.AddSceneBinding([this] { ++underClicks; });
    // A later sibling drawn over "Under" that takes touches.
    kw::GameObject* cover = world.CreateGameObject("Popup", &canvas->transform());
    auto& rect = kw::RectTransform::Ensure(*cover);
    // Same anchor position as "Under" but 600 by 300 against 300 by 120, so the button lies wholly
    // beneath the popup and no uncovered edge is left to click.
    rect.anchoredPosition = {0, 600};
    rect.sizeDelta = {600, 300};
    cover->AddComponent<kw::Image>();
  }

  // Names need not be unique: a second call with "Ok" makes a sibling that is told apart by its
  // index or id.
  kw::Button* MakeButton(kw::GameObject& canvas, const char* name, kw::Vec2 at) {
    kw::GameObject* go = world.CreateGameObject(name, &canvas.transform());
    auto& rect = kw::RectTransform::Ensure(*go);
    rect.anchoredPosition = at;
    rect.sizeDelta = {300, 120};
    go->AddComponent<kw::Image>();
    return go->AddComponent<kw::Button>();
  }

  // An answer that is not valid JSON makes the parse throw, which fails the test, so callers may
  // index the result directly.
  json Run(const std::string& line) { return json::parse(session.HandleLine(line)); }

  kw::World world;
  kw::automation::CommandRegistry commands;
  kw::automation::AutomationSession session;
  // Plain pointers into objects the world created; the fixture never deletes them, and they are of
  // use only while those objects live.
  kw::Button *ok, *locked, *hidden, *under;
  int okClicks = 0, underClicks = 0;
};

}  // namespace

TEST(AutomationSession, ClickGoesThroughTheUiAsAFingerAndRefusesWithTheReason) {
  UiFixture f;
  f.Run(R"({"cmd":"step"})");
  json a = f.Run(R"({"cmd":"click","path":"Canvas/Ok"})");
  EXPECT_TRUE(a["ok"]) << a;
  // No step runs between the click and this check, so the handler must have run by the time the
  // answer is returned.
  EXPECT_EQ(f.okClicks, 1);

  struct Case {
    const char* path;
    const char* reason;
  };
  // One path for each way a click can be refused: not interactable, inactive, covered, absent and
  // without area. The covered case must also name what lies on top.
  for (const Case& c : {Case{"Canvas/Locked", "\"Canvas/Locked\" is not interactable"},
                        Case{"Canvas/Hidden", "\"Canvas/Hidden\" is inactive"},
                        Case{"Canvas/Under", "\"Canvas/Under\" is covered by \"Canvas/Popup\""},
                        Case{"Canvas/Nothing", "no object at \"Canvas/Nothing\""},
                        Case{"Canvas/Flat", "\"Canvas/Flat\" has no area"}}) {
    SCOPED_TRACE(c.path);
    json r = f.Run(json{{"cmd", "click"}, {"path", c.path}}.dump());
    EXPECT_FALSE(r["ok"]);
    // Searching backwards from position 0 can match only at the start, so this is a prefix test:
    // the error may say more after the reason.
    EXPECT_EQ(r["error"].get<std::string>().rfind(c.reason, 0), 0u) << r["error"];
  }
  // A refusal must not press anything on the way: the covered button saw no click, and the count
  // for "Ok" is still the one from the accepted click.
  EXPECT_EQ(f.underClicks, 0);
  EXPECT_EQ(f.okClicks, 1);
}

TEST(AutomationSession, BadArgumentsAreAnswersAndTheClockFieldsAreCurrent) {
  UiFixture f;
  // Wrong range, wrong type, a missing argument, an unknown action, an integer above 2147483647, a
  // string where a list belongs, a line that is no object, and an object without a command.
  for (const char* line : {R"({"cmd":"step","frames":-1})", R"({"cmd":"step","frames":"ten"})",
                           R"({"cmd":"wait"})", R"({"cmd":"pointer","action":"tap","x":1,"y":1})",
                           R"({"cmd":"setPrefs","values":{"k":3000000000}})",
                           R"({"cmd":"deletePrefs","keys":"k"})", R"([1,2])", R"({"frames":1})"}) {
    SCOPED_TRACE(line);
    json r = f.Run(line);
    EXPECT_FALSE(r["ok"]);
    EXPECT_FALSE(r["error"].get<std::string>().empty());
  }
  json step = f.Run(R"({"cmd":"step","frames":3})");
  // Exactly 3 also proves that the refused steps above ran no frames.
  EXPECT_EQ(step["frame"], 3) << "the answer must show the clock after the frames ran";
  json wait = f.Run(R"({"cmd":"waitReal","ms":1000})");
  // 1000 ms at 60 frames a second is 60 frames.
  EXPECT_EQ(wait["ran"], 60);
}

TEST(AutomationSession, WaitingForGameTimeAtTimeScaleZeroFailsInsteadOfHanging) {
  UiFixture f;
  kw::Time::SetTimeScale(0.0f);
  // Game time stands still at scale 0, so the second asked for can never pass. The error has to
  // give that cause, and maxFrames bounds the run.
  json r = f.Run(R"({"cmd":"wait","seconds":1,"maxFrames":120})");
  EXPECT_FALSE(r["ok"]);
  EXPECT_NE(r["error"].get<std::string>().find("time scale 0"), std::string::npos) << r["error"];
  // 500 ms at 60 frames a second is 30 frames, whatever the time scale.
  EXPECT_EQ(f.Run(R"({"cmd":"waitReal","ms":500})")["ran"], 30) << "real time goes on at scale 0";
}

// Lines a fuzzer or a careless driver sends: each is one error answer and the session goes on;
// none of them writes anything.
TEST(AutomationSession, HostileLinesAreErrorAnswersThatWriteNothing) {
  UiFixture f;
  // Well-formed JSON nested 100,000 deep. The expected error is about the type of "id", so the
  // parser has to get through the nesting without running out of stack.
  const std::string deep = std::string(100000, '[') + std::string(100000, ']');
  const std::string longName(100000, 'x');
  struct Case {
    std::string line;
    const char* error;  // the start of the error answer
  };
  // The numbers sit just past a limit: 1e309 is beyond a double, 18446744073709551615 is the
  // largest unsigned 64-bit value and would turn into -1 if cast to signed, -2147483649 is one
  // below the smallest 32-bit integer, and 3.5e38 is above the largest 32-bit float, about 3.4e38.
  const Case cases[] = {
      {R"({"cmd":"step","frames":1e309})", "not valid JSON"},
      {R"({"cmd":"scene","id":)" + deep + "}", "\"id\" must be a number or a string"},
      {R"({"cmd":"scene","id":")" + longName + "\"}", "\"id\" must be a number or a string"},
      {R"({"cmd":")" + longName + "\"}", "unknown command \"xxx"},
      {R"({"cmd":"step","frames":18446744073709551615})", "\"frames\" must be from 0"},
      {R"({"cmd":"setPrefs","values":{"a":18446744073709551615}})", "\"a\": out of the 32-bit range"},
      {R"({"cmd":"setPrefs","values":{"a":-2147483649}})", "\"a\": out of the 32-bit range"},
      {R"({"cmd":"setPrefs","values":{"a":3.5e38}})", "\"a\": out of the 32-bit float range"},
      {R"({"cmd":"setPrefs","values":{"a":{"type":"float","value":-3.5e38}}})",
       "\"a\": out of the 32-bit float range"},
      {R"({"cmd":"pointer","action":"down","x":1e300,"y":1})", "\"x\", \"y\" must lie on the screen"},
      {R"({"cmd":"pointer","action":"down","x":10,"y":-1})", "\"x\", \"y\" must lie on the screen"},
  };
  for (const Case& c : cases) {
    // Cut to 80 characters so that a failure does not print a line of 200,000.
    SCOPED_TRACE(c.line.substr(0, 80));
    const std::string text = f.session.HandleLine(c.line);
    EXPECT_LT(text.size(), 2000u) << "an answer quotes outside input cut short";
    json r = json::parse(text);
    EXPECT_FALSE(r["ok"]);
    EXPECT_EQ(r["error"].get<std::string>().rfind(c.error, 0), 0u) << r["error"];
  }
  // Checked after the whole list: no setPrefs line left a key behind, and no step line moved the
  // clock.
  EXPECT_TRUE(kw::PlayerPrefs::Store().Keys().empty());
  EXPECT_EQ(kw::Time::frameCount(), 0);
  json fine = f.Run(R"({"cmd":"scene","id":"after"})");
  EXPECT_TRUE(fine["ok"]);
  EXPECT_EQ(fine["id"], "after");
}

// Hours of play report many more objects than ever live at once (every pooled car, every scene's
// objects): the id table keeps about the live ones, and an id still names its object, never
// another one.
TEST(AutomationSession, IdsOfObjectsThatComeAndGoDoNotPileUp) {
  UiFixture f;
  f.world.CreateGameObject("Keeper");
  // The keeper is reported once, before the cars, and not again until the end. Its id must outlast
  // the clearing of the table because the object lives, not because it was asked for lately.
  const auto keeper = f.Run(R"j({"cmd":"find","name":"Keeper"})j")["objects"][0]["objectId"].get<std::uint64_t>();
  std::uint64_t lastId = keeper;
  for (int round = 0; round < 200; ++round) {
    for (int i = 0; i < 100; ++i) f.world.CreateGameObject("Car(Clone)");
    // The raw string needs the j delimiter: the )" in Car(Clone)" would end a plain one early.
    json cars = f.Run(R"j({"cmd":"find","name":"Car(Clone)"})j");
    ASSERT_EQ(cars["count"], 100);
    for (const json& car : cars["objects"]) {
      // Compared with the last id of the earlier rounds too, so an id freed by a destroyed car may
      // not come back.
      ASSERT_GT(car["objectId"].get<std::uint64_t>(), lastId) << "an id is never given twice";
      lastId = car["objectId"].get<std::uint64_t>();
    }
    // Find is called anew for each car, since they share one name. A car left over would break the
    // count of 100 in the next round.
    for (int i = 0; i < 100; ++i) f.world.Destroy(f.world.Find("Car(Clone)"));
    f.Run(R"j({"cmd":"step"})j");
  }
  // 200 rounds of 100 cars plus the keeper make 20,001 reported objects, while at most about a
  // hundred live at once. The bound leaves room for clearing in batches but not for keeping them
  // all.
  EXPECT_LE(kw::automation::ObjectIdsHeld(f.world), 8192u) << "20,001 objects reported";
  json kept = f.Run(json{{"cmd", "get"}, {"objectId", keeper}}.dump());
  EXPECT_TRUE(kept["ok"]) << kept;
  EXPECT_EQ(kept["object"]["name"], "Keeper");
  // The last car is destroyed, so its id must give an error and not some other object.
  EXPECT_FALSE(f.Run(json{{"cmd", "get"}, {"objectId", lastId}}.dump())["ok"]);
}

// Same-named siblings (pooled cars, clones) each have an id and a path of their own: find lists
// them apart, get and click take either, and an id stays with its object until it is destroyed.
TEST(AutomationSession, EveryObjectCanBeAddressedByIdOrIndexedPath) {
  UiFixture f;
  kw::GameObject* canvas = f.world.Find("Canvas");
  // Placed 300 away from its neighbours "Locked" and "Flat", so nothing covers it and its click
  // can succeed.
  kw::Button* second = f.MakeButton(*canvas, "Ok", {300, 300});
  int secondClicks = 0;
  second->onClick.AddSceneBinding([&] { ++secondClicks; });
  f.world.CreateGameObject("Car_1(Clone)");
  kw::GameObject* car1 = f.world.CreateGameObject("Car_1(Clone)");
  // Only the second car is moved, so reading x as 5 below proves that the index picked the right
  // one.
  car1->transform().SetPosition({5, 0, 0});

  json found = f.Run(R"j({"cmd":"find","name":"Ok"})j");
  ASSERT_EQ(found["count"], 2);
  // The first of several same-named siblings keeps the bare path; the index counts from 0 and is
  // written from the second on.
  EXPECT_EQ(found["objects"][0]["path"], "Canvas/Ok");
  EXPECT_EQ(found["objects"][1]["path"], "Canvas/Ok[1]");
  const auto firstId = found["objects"][0]["objectId"].get<std::uint64_t>();
  const auto secondId = found["objects"][1]["objectId"].get<std::uint64_t>();
  EXPECT_NE(firstId, secondId);

  EXPECT_TRUE(f.Run(R"j({"cmd":"click","path":"Canvas/Ok[1]"})j")["ok"]);
  EXPECT_TRUE(f.Run(json{{"cmd", "click"}, {"objectId", firstId}}.dump())["ok"]);
  // One click went by path and one by id; a count of one on each button shows that neither reached
  // its namesake.
  EXPECT_EQ(secondClicks, 1);
  EXPECT_EQ(f.okClicks, 1);

  json cars = f.Run(R"j({"cmd":"find","name":"Car_1(Clone)"})j");
  ASSERT_EQ(cars["count"], 2);
  EXPECT_EQ(cars["objects"][1]["path"], "Car_1(Clone)[1]");
  json x = f.Run(R"j({"cmd":"get","path":"Car_1(Clone)[1]","field":"position"})j");
  EXPECT_EQ(x["value"][0], 5.0);
  // Looking up by path and by name must give the same id for the same object.
  EXPECT_EQ(f.Run(json{{"cmd", "find"}, {"path", "Car_1(Clone)[1]"}}.dump())["objects"][0]["objectId"],
            cars["objects"][1]["objectId"]);

  // Ids are kept by their object, not by its place: destroy the first car and the second keeps its id.
  const auto carId = cars["objects"][1]["objectId"].get<std::uint64_t>();
  f.world.Destroy(f.world.Find("Car_1(Clone)"));
  f.Run(R"j({"cmd":"step"})j");
  json after = f.Run(R"j({"cmd":"find","name":"Car_1(Clone)"})j");
  ASSERT_EQ(after["count"], 1);
  EXPECT_EQ(after["objects"][0]["objectId"], carId);
  // The path moves up from "[1]" to the bare name once the first car is gone, while the id stays.
  // A driver that holds on to an object across frames should therefore keep its id.
  EXPECT_EQ(after["objects"][0]["path"], "Car_1(Clone)");
  json gone = f.Run(json{{"cmd", "get"}, {"objectId", cars["objects"][0]["objectId"]}}.dump());
  EXPECT_FALSE(gone["ok"]);
  EXPECT_NE(gone["error"].get<std::string>().find("no live object"), std::string::npos);
  EXPECT_FALSE(f.Run(R"j({"cmd":"get","path":"Car_1(Clone)[3]"})j")["ok"]);
  EXPECT_FALSE(f.Run(R"j({"cmd":"get","objectId":"seven"})j")["ok"]);

  // waitFor follows the object by id.
  kw::GameObject* flat = f.world.Find("Canvas/Hidden");
  // An inactive object can still be found and given an id, which is what lets a driver wait for it
  // to appear.
  const auto hiddenId = f.Run(R"j({"cmd":"find","path":"Canvas/Hidden"})j")["objects"][0]["objectId"];
  flat->SetActive(true);
  EXPECT_TRUE(f.Run(json{{"cmd", "waitFor"}, {"objectId", hiddenId}, {"maxFrames", 2}}.dump())["ok"]);
}

// Components show their fields by the game's names, read-only; asking for what a component does
// not show names what it does show.
TEST(AutomationSession, ComponentFieldsAreListedAndReadByName) {
  UiFixture f;
  kw::GameObject* box = f.world.CreateGameObject("Gate");
  auto* collider = box->AddComponent<kw::BoxCollider>();
  collider->isTrigger = true;
  box->AddComponent<kw::Animator>();
  // Disabled but a trigger: the two flags differ, so an answer that mixed them up would show.
  collider->SetEnabled(false);

  // Without "field" the answer holds all shown fields under "fields"; with it, as in the next
  // request, a single "value".
  json all = f.Run(R"({"cmd":"get","path":"Gate","component":"BoxCollider"})");
  ASSERT_TRUE(all["ok"]) << all;
  EXPECT_EQ(all["fields"]["enabled"], false);
  EXPECT_EQ(all["fields"]["isTrigger"], true);
  json state = f.Run(R"({"cmd":"get","path":"Gate","component":"Animator","field":"isPlaying"})");
  EXPECT_EQ(state["value"], false) << state;

  json missing = f.Run(R"({"cmd":"get","path":"Gate","component":"BoxCollider","field":"_Speed"})");
  EXPECT_FALSE(missing["ok"]);
  // The error must list a field the collider does show, so the caller can correct the name.
  EXPECT_NE(missing["error"].get<std::string>().find("isTrigger"), std::string::npos) << missing;
  json none = f.Run(R"({"cmd":"get","path":"Gate","component":"AIController"})");
  EXPECT_FALSE(none["ok"]);
  EXPECT_NE(none["error"].get<std::string>().find("has no AIController"), std::string::npos);
}

// The back key presses what the scene marked (an open panel's close button before the screen's
// settings button); pause goes the settings way and waits for the game to stop, and refuses while
// a panel is open, as a player's back key would close it first.
TEST(AutomationSession, BackAndPauseGoThroughTheMarkedButtons) {
  UiFixture f;
  kw::GameObject* canvas = f.world.Find("Canvas");
  kw::Button* settings = f.MakeButton(*canvas, "SettingsButton", {-300, 300});
  settings->gameObject().AddComponent<kw::BackKeyTarget>();
  kw::Button* close = f.MakeButton(*canvas, "CloseButton", {-300, -300});
  // The priority puts this button ahead of the settings button whenever both are active.
  close->gameObject().AddComponent<kw::BackKeyTarget>()->priority = 1;
  // Hidden at first, so the first pause finds only the settings button to press.
  close->gameObject().SetActive(false);
  // The two handlers stand in for a settings panel: opening it shows the close button and stops
  // time, closing it undoes both. The pause command relies on this, as it waits for the time scale
  // to reach 0.
  settings->onClick.AddSceneBinding([&] {
    close->gameObject().SetActive(true);
    kw::Time::SetTimeScale(0.0f);
  });
  close->onClick.AddSceneBinding([&] {
    close->gameObject().SetActive(false);
    kw::Time::SetTimeScale(1.0f);
  });

  json paused = f.Run(R"({"cmd":"pause"})");
  ASSERT_TRUE(paused["ok"]) << paused;
  EXPECT_EQ(paused["pressed"], "Canvas/SettingsButton");
  EXPECT_EQ(kw::Time::timeScale(), 0.0f);
  kw::Time::SetTimeScale(0.5f);  // a panel open but the game running: pause must not reach past it
  json refused = f.Run(R"({"cmd":"pause"})");
  EXPECT_FALSE(refused["ok"]);
  // The refusal names the button that is in the way, which "back" then presses.
  EXPECT_NE(refused["error"].get<std::string>().find("Canvas/CloseButton"), std::string::npos);
  json back = f.Run(R"({"cmd":"back"})");
  EXPECT_EQ(back["pressed"], "Canvas/CloseButton");
  EXPECT_EQ(kw::Time::timeScale(), 1.0f);
  settings->interactable = false;
  // The close button is hidden again and the settings button no longer interactable, so both
  // marked targets are out and the key must report an error.
  EXPECT_FALSE(f.Run(R"({"cmd":"back"})")["ok"]) << "nothing usable takes the back key";
}
