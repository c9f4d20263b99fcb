#pragma once
// The real stop-and-search scene in a headless game: the start scene, a catalogue of the mode's
// seven levels, every engine layer and the local services (no ads unless asked), a fresh store.
// A test picks the level by the stored index, then plays it through the game's own handlers and
// controls, and reads the store, the log and the analytics.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine_api/Camera.h"
#include "engine_api/EngineLayers.h"
#include "engine_api/Input.h"
#include "engine_api/Physics.h"
#include "engine_api/GameObject.h"
#include "engine_api/PlayerPrefs.h"
#include "engine_api/RefHelpers.h"
#include "engine_api/SceneManager.h"
#include "engine_api/UI.h"
#include "frame/ModeType.h"
#include "platform/AnalyticsLog.h"
#include "platform/InstalledPlatform.h"
#include "platform/PlatformOptions.h"
#include "scenes/GameScenes.h"
#include "scenes/LevelCatalogue.h"
#include "stop_search/LevelController_SS.h"
#include "stop_search/ReferenceManager_SS.h"
#include "tests/support/TestWorld.h"

inline LevelCatalogue StopSearchCatalogue(int levels = 7) {
  LevelCatalogue c;
  for (int i = 0; i < levels; ++i) c.levels.push_back({3, i});
  return c;
}

class StopSearchWorld {
 public:
  explicit StopSearchWorld(int levelIndex, std::map<std::string, kw::PrefValue> stored = {},
                           LevelCatalogue catalogue = StopSearchCatalogue(), std::string ads = "fill=0")
      : tw({.seed = 7, .fps = 60.0, .scenes = MakeGameScenes(std::move(catalogue)), .store = nullptr}) {
    tw->MakeCurrent();
    kw::InstallEngineLayers(*tw);
    PlatformOptions o;
    o.dataDir = ":memory:";
    o.ads = std::move(ads);
    InstallPlatformServices(*tw, o);
    kw::PlayerPrefs::SetInt("currentLevelPref", levelIndex);
    kw::PlayerPrefs::SetInt("fakeLevelPref", levelIndex);
    for (auto& [k, v] : stored) kw::PlayerPrefs::Store().Set(k, v);
    tw->LoadFirstScene(0);
    EXPECT_TRUE(tw.RunUntil([] { return kw::SceneManager::GetActiveSceneBuildIndex() == 3; }, 900));
    tw.Frames(2);
  }

  LevelController_SS* level() { return LevelController_SS::Instance(); }
  ReferenceManager_SS* refs() { return ReferenceManager_SS::Instance(); }
  void Seconds(double s) { tw.RunSeconds(s); }
  bool Press(const kw::Ref<kw::Button>& b) { return b && b->Press(); }

  // Past the loading screen, tap to play and the walk up to the car.
  void ToCar() {
    Seconds(3.5);
    ASSERT_TRUE(Press(refs()->taptoplayBttn));
    Seconds(5.5);
  }
  // Moves the camera slider as a drag would, then lets the camera settle.
  void Slide(float v) {
    refs()->cameraSlider->GetComponentInChildren<kw::Slider>(true)->SetValue(v);
    tw.Frames(3);
  }

  // A finger's tap on what is drawn at an object: a UI element's centre, or a 3D object's
  // collider centre seen through the main camera.
  void Tap(kw::GameObject* go) {
    ASSERT_NE(go, nullptr);
    kw::Vec2 p;
    if (auto* rt = go->GetComponent<kw::RectTransform>()) {
      p = rt->GetScreenRect().center();
    } else {
      auto* col = go->GetComponent<kw::Collider>();
      ASSERT_NE(col, nullptr) << go->name;
      const kw::Vec3 s = kw::Camera::main()->WorldToScreenPoint(col->bounds().center);
      p = {s.x, s.y};
    }
    kw::Input::InjectPointer(true, p.x, p.y);
    tw.Frames(1);
    kw::Input::InjectPointer(false, p.x, p.y);
    tw.Frames(1);
  }
  kw::GameObject* Find(const std::string& path) { return tw->Find(path); }
  kw::GameObject* LevelPart(const std::string& path) {
    return Find("StopSearchLevels/Level" + std::to_string(level()->levelIndex) + "/" + path);
  }
  kw::GameObject* Card(const std::string& item) { return Find("HUD/LicensePanel/LicenseCard/" + item); }
  int Tasks() { return LevelController_SS::numberOfCompletedTasks(); }
  // The photo from the driver view, the ID from the plate view.
  void CheckPhoto() {
    Slide(0.5f);
    Tap(Card("CharacterImage-Parent"));
  }
  void CheckId() {
    Slide(0.1f);
    Tap(Card("ID-txt"));
  }
  // Checks the photo and the licence, then lets the driver go; on a level that wants an arrest the
  // fail panel is up afterwards.
  void CheckAndRelease() {
    ToCar();
    CheckPhoto();
    CheckId();
    Seconds(1.2);
    ASSERT_TRUE(Press(refs()->releaseButton));
    Seconds(2.0);
  }
  // Slides to the trunk side, taps the lid and waits for the trunk to open.
  void OpenTrunk() {
    Slide(1.0f);
    Tap(LevelPart(level()->isVan ? "Car/RearDoors/RearDoorLeft" : "Car/TrunkLid"));
    Seconds(2.0);
  }
  std::string MoodGood() { return MoodText(true); }
  std::string MoodBad() { return MoodText(false); }
  std::string MoodText(bool good);

  std::vector<std::string> Events(std::size_t since = 0) {
    std::vector<std::string> out;
    for (auto& l : kwp::InstalledOf(*tw).analytics->Since(since))
      if (l["service"] == "events") out.push_back(l["event"]);
    return out;
  }
  bool Event(const std::string& name) {
    for (auto& e : Events())
      if (e == name) return true;
    return false;
  }

  kw::test::TestWorld tw;
};

#include "patrol_hud/UIController.h"

inline std::string StopSearchWorld::MoodText(bool good) {
  UIController* ui = UIController::Instance();
  kw::GameObject* mood = (good ? ui->goodMood : ui->badMood).Get();
  if (!mood || !mood->activeSelf()) return "";
  return mood->GetComponentInChildren<kw::Text>(true)->text;
}
