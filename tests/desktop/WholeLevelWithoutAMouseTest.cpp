// Whole levels of every mode played with the keyboard alone, and with a gamepad alone: the bot
// reads the screen and decides as it always does, but its hands are keys or pad buttons fed as
// SDL events into the window's input bridge, frame by frame, headless. A press or a tap walks the
// focus ring to the control or the thing tapped (Tab for the keyboard, the D-pad toward it for
// the pad) and presses Enter or A; the radar's drag is Space or A held on the touch pad with the
// arrows or the stick; an on-screen joystick is worked with the arrows or the stick; a slider is
// stepped with left and right; an ad is closed with Esc or B. A control the ring cannot reach is
// never pressed, so a screen that needs the mouse leaves the level unfinished and the test fails.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "bot/Bot.h"
#include "bot/BotFinger.h"
#include "desktop/AdOverlay.h"
#include "desktop/FocusRing.h"
#include "desktop/InputBridge.h"
#include "engine/automation/AutomationSession.h"
#include "engine/automation/ObjectLookup.h"
#include "engine_api/GameObject.h"
#include "engine_api/Input.h"
#include "engine_api/UI.h"
#include "engine_api/services/AdScreen.h"
#include "engine_api/services/Services.h"
#include "tests/bot/BotWorld.h"

namespace {

using namespace kw;

Vec2 Centre(const GameObject& go) {
  return desktop::FocusRing::TapPoint(go).value_or(Vec2{0, 0});
}

class DeviceHands : public BotHands {
 public:
  enum class Device { Keyboard, Gamepad };
  DeviceHands(World& world, Device device) : world_(world), device_(device) {}

  std::string Press(automation::CommandContext& c, const std::string& path) override {
    GameObject* target = automation::FindByPath(world_, path);
    if (!target) return "nothing at " + path;
    return PressTarget(c, target, path);
  }

  // Walks the ring to `target` and presses Enter or A there.
  std::string PressTarget(automation::CommandContext& c, GameObject* target, const std::string& what) {
    if (!Reachable(target)) {
      c.StepFrames(1);
      return "the ring cannot reach " + what;
    }
    // A bound on the steps: a ring that cannot get there does not press anything else instead.
    tried_.clear();
    for (int steps = 0; bridge_.focusRing().focusedObject() != target; ++steps) {
      if (steps > 100 || !Step(c, target)) return "the ring did not get to " + what;
      if (!Reachable(target)) return what + " went away while the ring moved";
    }
    ++presses;
    Tap(c, device_ == Device::Keyboard ? Key(SDLK_RETURN) : Pad(SDL_CONTROLLER_BUTTON_A));
    return "";
  }

  void Pointer(automation::CommandContext& c, automation::PointerMove move, BotPoint p,
               int frames) override {
    using automation::PointerMove;
    const Vec2 at{p.x, p.y};
    if (move == PointerMove::Down) {
      if (Joystick* stick = StickAt(at)) {
        // The finger on the on-screen stick: the arrows or the pad's stick push it instead.
        stick_ = stick;
      } else if (Slider* slider = SliderAt(at)) {
        slider_ = slider;
        SetSlider(c, *slider, at);
      } else if (GameObject* tapped = TapTargetAt(at)) {
        // A tap on something that is no control: the ring goes there and presses.
        PressTarget(c, tapped, tapped->name);
      } else if (desktop::FocusRing::ReachableTouchArea(world_)) {
        // The finger on the touch pad: Space, or A while the ring is away.
        Hold(c, true);
        fingerAt_ = at;
        fingerDown_ = true;
      }
    } else if (Joystick* stick = stick_.Get(); stick && move != PointerMove::Down) {
      const Rect r = stick->GetComponent<RectTransform>()->GetScreenRect();
      const Vec2 c = r.center();
      Push(move == PointerMove::Up ? Vec2{0, 0}
                                   : Vec2{(at.x - c.x) / std::max(1.0f, r.width / 2),
                                          (at.y - c.y) / std::max(1.0f, r.height / 2)});
      if (move == PointerMove::Up) stick_.Reset();
    } else if (slider_.Get() && move != PointerMove::Down) {
      // A drag of the slider's handle: where it ends is where the keys step it to.
      if (move == PointerMove::Up) {
        SetSlider(c, *slider_.Get(), at);
        slider_.Reset();
      }
    } else if (move == PointerMove::Move && fingerDown_) {
      Steer(at - fingerAt_);
    } else if (move == PointerMove::Up && fingerDown_) {
      Steer({0, 0});
      Hold(c, false);
      fingerDown_ = false;
    }
    for (int i = 0; i < frames; ++i) c.StepFrames(1);
  }

  bool CloseAd(automation::CommandContext& c) override {
    // Esc or B while the ad covers the game, handled as the window does.
    const SDL_Event e = device_ == Device::Keyboard ? Key(SDLK_ESCAPE) : Pad(SDL_CONTROLLER_BUTTON_B);
    bridge_.SetPointerBlocked(AdShowing());
    Send(e, true);
    const bool closed = actions_.closeAd && desktop::AdOverlay::PressClose(world_.services().adScreen);
    c.StepFrames(1);
    Send(e, false);
    c.StepFrames(1);
    adsClosed += closed ? 1 : 0;
    return closed;
  }

  void BeforeFrame() override {
    bridge_.SetPointerBlocked(AdShowing());
    bridge_.BeforeFrame(world_);
    // What the held keys or the stick moved the finger by in this frame, as the bridge feeds it.
    fingerAt_ = fingerAt_ + steer_ * desktop::InputBridge::kPadPixelsPerFrame;
  }

  desktop::InputBridge& bridge() { return bridge_; }
  int presses = 0;  // controls pressed by the ring
  int moves = 0;    // moves of the ring
  int adsClosed = 0;

 private:
  static SDL_Event Key(SDL_Keycode k, Uint16 mod = KMOD_NONE) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = k;
    e.key.keysym.mod = mod;
    return e;
  }
  static SDL_Event Pad(SDL_GameControllerButton b) {
    SDL_Event e{};
    e.type = SDL_CONTROLLERBUTTONDOWN;
    e.cbutton.button = static_cast<Uint8>(b);
    return e;
  }
  void Send(SDL_Event e, bool down) {
    if (e.type == SDL_KEYDOWN || e.type == SDL_KEYUP) {
      e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
      e.key.type = e.type;
      e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    } else {
      e.type = down ? SDL_CONTROLLERBUTTONDOWN : SDL_CONTROLLERBUTTONUP;
      e.cbutton.type = e.type;
      e.cbutton.state = down ? SDL_PRESSED : SDL_RELEASED;
    }
    actions_ = {};
    bridge_.HandleEvent(world_, e, actions_);
  }
  bool AdShowing() {
    const auto& screen = world_.services().adScreen;
    return screen && screen->Current().has_value();
  }
  // Down, a frame, up, a frame: a key or button as a hand presses it.
  void Tap(automation::CommandContext& c, const SDL_Event& e) {
    Send(e, true);
    c.StepFrames(1);
    Send(e, false);
    c.StepFrames(1);
  }

  bool Reachable(const GameObject* go) {
    const auto all = desktop::FocusRing::Targets(world_);
    return std::find(all.begin(), all.end(), go) != all.end();
  }

  // The thing a tap at `at` would reach, when the ring can sit on it: what the tap hits, or the
  // nearest of its parents the ring knows.
  GameObject* TapTargetAt(Vec2 at) {
    GameObject* hit = EventSystem::Of(world_).PickAt(at);
    for (GameObject* go = hit; go; go = go->transform().parent() ? &go->transform().parent()->gameObject() : nullptr)
      if (Reachable(go) && !go->GetComponent<Slider>()) return go;
    return nullptr;
  }

  // One move of the ring toward `target`; false when no move brings it anywhere.
  bool Step(automation::CommandContext& c, GameObject* target) {
    ++moves;
    const GameObject* before = bridge_.focusRing().focusedObject();
    if (device_ == Device::Keyboard) {
      Tap(c, Key(SDLK_TAB));
      return true;
    }
    if (!before) {
      Tap(c, Pad(SDL_CONTROLLER_BUTTON_DPAD_DOWN));  // the first move brings the ring up
      return bridge_.focusRing().focusedObject() != nullptr;
    }
    // The D-pad the way the target lies, the stronger way first; then the other ways, each
    // only once from each place (so a ring going round in a circle is led out of it): as a
    // player does who sees where each press took the ring.
    const Vec2 d = Centre(*target) - Centre(*before);
    struct Way {
      SDL_GameControllerButton button;
      float along;
    };
    std::vector<Way> ways = {{SDL_CONTROLLER_BUTTON_DPAD_RIGHT, d.x},
                             {SDL_CONTROLLER_BUTTON_DPAD_LEFT, -d.x},
                             {SDL_CONTROLLER_BUTTON_DPAD_DOWN, d.y},
                             {SDL_CONTROLLER_BUTTON_DPAD_UP, -d.y}};
    std::sort(ways.begin(), ways.end(), [](const Way& a, const Way& b) { return a.along > b.along; });
    for (const Way& w : ways) {
      if (!tried_.insert({before, static_cast<int>(w.button)}).second) continue;
      Tap(c, Pad(w.button));
      if (bridge_.focusRing().focusedObject() != before) return true;
    }
    return false;
  }

  void Hold(automation::CommandContext& c, bool down) {
    if (device_ == Device::Keyboard) {
      Send(Key(SDLK_SPACE), down);
      return;
    }
    // While the ring shows, A would press what it is on: a player has nothing to hide it with,
    // and the game must not leave it up in play.
    EXPECT_FALSE(down && bridge_.focusRing().shown()) << "the ring stayed up over the touch pad";
    Send(Pad(SDL_CONTROLLER_BUTTON_A), down);
    (void)c;
  }

  // The keys or the stick pushed the way the finger should go (the bridge moves it a fixed
  // number of pixels a frame at full push).
  void Steer(Vec2 want) {
    const float full = desktop::InputBridge::kPadPixelsPerFrame;
    steer_ = Push(want / full);
  }

  // The arrows or the stick pushed by `v` (-1..1 each way, y down); returns the push the bridge
  // feeds: the keys are all or nothing (held from half way), the stick has its dead zone.
  Vec2 Push(Vec2 v) {
    Vec2 s{0, 0};
    if (device_ == Device::Keyboard) {
      const auto key = [&](SDL_Keycode k, bool on, bool& held) {
        if (on != held) Send(Key(k), on);
        held = on;
      };
      key(SDLK_RIGHT, v.x >= 0.5f, keys_[0]);
      key(SDLK_LEFT, v.x <= -0.5f, keys_[1]);
      key(SDLK_UP, v.y <= -0.5f, keys_[2]);
      key(SDLK_DOWN, v.y >= 0.5f, keys_[3]);
      s = {static_cast<float>(keys_[0]) - static_cast<float>(keys_[1]),
           static_cast<float>(keys_[3]) - static_cast<float>(keys_[2])};
    } else {
      const auto axis = [&](SDL_GameControllerAxis a, float value) {
        SDL_Event e{};
        e.type = SDL_CONTROLLERAXISMOTION;
        e.caxis.axis = static_cast<Uint8>(a);
        e.caxis.value = static_cast<Sint16>(std::lround(value * 32767.0f));
        desktop::FrontendActions actions;
        bridge_.HandleEvent(world_, e, actions);
      };
      // Inside the stick's dead zone nothing moves: the bridge's own rule, so the finger's
      // account stays true.
      const auto live = [](float x) {
        x = std::clamp(x, -1.0f, 1.0f);
        return std::fabs(x) < 0.2f ? 0.0f : x;
      };
      s = {live(v.x), live(v.y)};
      axis(SDL_CONTROLLER_AXIS_LEFTX, s.x);
      axis(SDL_CONTROLLER_AXIS_LEFTY, s.y);
    }
    if (const float len = std::sqrt(s.x * s.x + s.y * s.y); len > 1.0f) s = s / len;
    return s;
  }

  // The on-screen stick under `at`, if one shows there.
  Joystick* StickAt(Vec2 at) {
    for (Joystick* j : world_.FindObjectsOfType<Joystick>())
      if (j->enabled() && j->gameObject().activeInHierarchy())
        if (auto* rt = j->GetComponent<RectTransform>(); rt && rt->GetScreenRect().Contains(at)) return j;
    return nullptr;
  }

  Slider* SliderAt(Vec2 at) {
    for (Selectable* s : desktop::FocusRing::Reachable(world_))
      if (auto* slider = dynamic_cast<Slider*>(s))
        if (slider->GetComponent<RectTransform>()->GetScreenRect().Contains(at)) return slider;
    return nullptr;
  }

  // A tap on a slider sets it to where the finger lands: the ring goes to it and left and
  // right step it there, a tenth at a time.
  void SetSlider(automation::CommandContext& c, Slider& slider, Vec2 at) {
    tried_.clear();
    for (int steps = 0; bridge_.focusRing().focusedObject() != &slider.gameObject(); ++steps)
      if (steps > 100 || !Step(c, &slider.gameObject())) return;
    const Rect r = slider.GetComponent<RectTransform>()->GetScreenRect();
    const float want = std::clamp((at.x - r.x) / std::max(1.0f, r.width), 0.0f, 1.0f);
    for (int steps = 0; steps < 12 && std::fabs(slider.normalizedValue() - want) > 0.05f; ++steps)
      Tap(c, device_ == Device::Keyboard
                 ? Key(slider.normalizedValue() < want ? SDLK_RIGHT : SDLK_LEFT)
                 : Pad(slider.normalizedValue() < want ? SDL_CONTROLLER_BUTTON_DPAD_RIGHT
                                                      : SDL_CONTROLLER_BUTTON_DPAD_LEFT));
  }

  World& world_;
  Device device_;
  desktop::InputBridge bridge_;
  desktop::FrontendActions actions_;  // what the last event asked of the window
  bool fingerDown_ = false;
  Ref<Slider> slider_;  // a slider the bot's finger is dragging
  Ref<Joystick> stick_;  // the on-screen stick the bot's finger holds
  std::set<std::pair<const GameObject*, int>> tried_;  // D-pad presses made from each place
  Vec2 fingerAt_{0, 0};
  Vec2 steer_{0, 0};       // the push on the finger, -1..1 on each axis (y down)
  bool keys_[4] = {false, false, false, false};  // right, left, up, down
};

TEST(WholeLevelWithoutAMouse, LevelsArePlayedWithTheKeyboardAloneAndWithAGamepadAlone) {
  // The patrol lesson, a patrol level of the ordinary run, the stop-and-search lesson (the
  // licence card's photo and ID and the trunk lid are tapped through the ring), the speed-scan
  // lesson (the beam turned with the arrows or the stick) and the first story mission.
  const LevelCatalogue catalogue{{{1, 0}, {1, 1}, {3, 0}, {4, 0}, {2, 0}}, 2000};
  const char* modes[] = {"MainGame", "MainGame", "KerbwatchSS", "SpeedScanMode", "StoryMode"};
  for (const auto device : {DeviceHands::Device::Keyboard, DeviceHands::Device::Gamepad}) {
    SCOPED_TRACE(device == DeviceHands::Device::Keyboard ? "keyboard" : "gamepad");
    BotWorld game(1, catalogue, {}, "autoclose=0");  // an ad waits for its close button
    DeviceHands hands(*game.world, device);
    BotOptions options;
    options.levels = 5;
    options.levelTimeoutSeconds = 300;
    options.hands = &hands;
    ASSERT_EQ(game.Play(options), 0) << game.out.str() << game.err.str();
    const std::string report = game.out.str();
    for (int i = 0; i < 5; ++i)
      EXPECT_NE(report.find("level " + std::to_string(i + 1) + " mode " + modes[i] + " outcome complete"),
                std::string::npos)
          << report;
    EXPECT_NE(report.find("complete 5 skipped 0"), std::string::npos) << report;
    EXPECT_EQ(game.PrefInt("fakeLevelPref"), 5) << "the level ends were not stored";
    EXPECT_GE(hands.presses, 20) << report;
    // The doubled reward's ad ran its course and was closed with Esc or B.
    EXPECT_NE(report.find(" ads-missing 0"), std::string::npos) << report;
    EXPECT_GE(hands.adsClosed, 1) << report;
  }
}

}  // namespace
