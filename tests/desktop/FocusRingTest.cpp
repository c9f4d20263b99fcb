// The keyboard and the gamepad press the same buttons a click does: events as SDL delivers them
// are fed straight into the frontend's input bridge over a small screen (a row of buttons, a
// settings button opening a panel with a slider, a touch area), frame by frame, with no window.
// Hot-plug runs a virtual pad through SDL's own joystick layer.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <string>
#include <vector>

#include "desktop/InputBridge.h"
#include "engine_api/Application.h"
#include "engine_api/BackKey.h"
#include "engine_api/Input.h"
#include "engine_api/Time.h"
#include "engine_api/UI.h"
#include "scenes/hud/HudWidgets.h"
#include "tests/support/TestWorld.h"

namespace {

using namespace kw;

// A screen as the game builds them: three buttons in a row (the middle one the big main action),
// a settings button top right that opens a panel over everything, whose close button is the back
// key's; the panel holds a slider and an OK button.
struct Screen1 {
  test::TestWorld tw;
  std::string pressed;  // the buttons pressed, in order, by name
  GameObject* panel = nullptr;
  Slider* volume = nullptr;
  TouchArea* pad = nullptr;

  explicit Screen1(bool withTouchArea = false) {
    World& w = *tw;
    kw::Screen::SetSize(1280, 720);
    GameObject* root = w.CreateGameObject("Canvas");
    RectTransform::Ensure(*root);
    auto* canvas = root->AddComponent<Canvas>();
    canvas->referenceResolution = {1280, 720};
    if (withTouchArea) {
      GameObject* area = hud::Cover(w, root, "TouchPad");
      hud::AddImage(area, {1, 1, 1, 0.05f});
      pad = area->AddComponent<TouchArea>();
    }
    auto button = [&](GameObject* parent, const char* name, hud::Place place) {
      return hud::MakeButton(w, parent, name, name, place, hud::Rgba(40, 170, 70),
                             [this, name] { pressed += std::string(pressed.empty() ? "" : " ") + name; });
    };
    button(root, "Left", {{-300, -200}, {200, 90}});
    button(root, "Play", {{0, -200}, {300, 120}});
    button(root, "Right", {{300, -200}, {200, 90}});
    Button* gear = button(root, "Gear", {{-70, -60}, {90, 90}, {1, 1}});
    gear->gameObject().AddComponent<BackKeyTarget>();
    panel = hud::Cover(w, root, "Panel");
    hud::AddImage(panel, {0, 0, 0, 0.7f});
    GameObject* box = hud::Node(w, panel, "Box", {{0, 0}, {600, 500}});
    hud::AddImage(box, hud::Rgba(30, 40, 70));
    volume = hud::MakeSlider(w, box, "Volume", {{0, 100}, {400, 50}});
    volume->SetValue(0.5f);
    Button* ok = button(box, "Ok", {{0, -50}, {200, 90}});
    Button* shut = button(box, "Shut", {{0, -170}, {200, 90}});
    shut->gameObject().AddComponent<BackKeyTarget>()->priority = 1;
    gear->onClick.AddListener([this] { panel->SetActive(true); });
    shut->onClick.AddListener([this] { panel->SetActive(false); });
    ok->onClick.AddListener([this] { panel->SetActive(false); });
    panel->SetActive(false);
    tw.Frames(2);
  }
};

SDL_Event KeyEvent(SDL_Keycode k, bool down, Uint16 mod = KMOD_NONE) {
  SDL_Event e{};
  e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
  e.key.type = e.type;
  e.key.keysym.sym = k;
  e.key.keysym.mod = mod;
  e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
  return e;
}

SDL_Event PadEvent(SDL_GameControllerButton b, bool down) {
  SDL_Event e{};
  e.type = down ? SDL_CONTROLLERBUTTONDOWN : SDL_CONTROLLERBUTTONUP;
  e.cbutton.type = e.type;
  e.cbutton.button = static_cast<Uint8>(b);
  e.cbutton.state = down ? SDL_PRESSED : SDL_RELEASED;
  return e;
}

// One input of a case: a key or a pad button, pressed and released over two frames.
struct Tap {
  enum Kind { Key, Pad } kind;
  int code;
  Uint16 mod = KMOD_NONE;
};
Tap K(SDL_Keycode k, Uint16 mod = KMOD_NONE) { return {Tap::Key, static_cast<int>(k), mod}; }
Tap P(SDL_GameControllerButton b) { return {Tap::Pad, static_cast<int>(b)}; }

// Plays the taps and returns, after each, the name of the control under the ring ("-" hidden).
std::vector<std::string> Play(Screen1& s, desktop::InputBridge& bridge, const std::vector<Tap>& taps) {
  std::vector<std::string> rings;
  desktop::FrontendActions actions;
  for (const Tap& t : taps) {
    for (bool down : {true, false}) {
      const SDL_Event e = t.kind == Tap::Key
                              ? KeyEvent(t.code, down, t.mod)
                              : PadEvent(static_cast<SDL_GameControllerButton>(t.code), down);
      bridge.HandleEvent(*s.tw, e, actions);
      bridge.BeforeFrame(*s.tw);
      s.tw.Frames(1);
    }
    const Selectable* f = bridge.focusRing().focused();
    rings.push_back(f ? f->gameObject().name : "-");
  }
  return rings;
}

struct FocusCase {
  const char* what;
  std::vector<Tap> taps;
  std::vector<std::string> rings;
  std::string pressed;
};

TEST(FocusRing, KeysAndPadMoveTheRingAndPressWhatAClickWould) {
  const SDL_GameControllerButton A = SDL_CONTROLLER_BUTTON_A, B = SDL_CONTROLLER_BUTTON_B,
                                 Start = SDL_CONTROLLER_BUTTON_START,
                                 Left = SDL_CONTROLLER_BUTTON_DPAD_LEFT,
                                 Right = SDL_CONTROLLER_BUTTON_DPAD_RIGHT,
                                 Up = SDL_CONTROLLER_BUTTON_DPAD_UP,
                                 Down = SDL_CONTROLLER_BUTTON_DPAD_DOWN;
  const std::vector<FocusCase> cases = {
      {"the first press shows the ring on the main action, the second presses it",
       {K(SDLK_RETURN), K(SDLK_RETURN)}, {"Play", "Play"}, "Play"},
      {"Tab walks in reading order and wraps; Shift+Tab goes back",
       {K(SDLK_TAB), K(SDLK_TAB), K(SDLK_TAB), K(SDLK_TAB), K(SDLK_TAB, KMOD_LSHIFT)},
       {"Play", "Right", "Gear", "Left", "Gear"}, ""},
      {"arrows go to the nearest control that way and stop at the edge",
       {K(SDLK_LEFT), K(SDLK_LEFT), K(SDLK_LEFT), K(SDLK_RIGHT), K(SDLK_UP), K(SDLK_RETURN)},
       {"Play", "Left", "Left", "Play", "Gear", "Ok"}, "Gear"},
      {"a panel that opens takes the ring; its close button gives it back to the screen",
       {K(SDLK_UP), K(SDLK_UP), K(SDLK_RETURN), K(SDLK_DOWN), K(SDLK_DOWN), K(SDLK_RETURN)},
       {"Play", "Gear", "Ok", "Shut", "Shut", "Play"}, "Gear Shut"},
      {"the D-pad and A do what the arrows and Enter do",
       {P(Right), P(Right), P(A), P(Left), P(Left), P(A)},
       {"Play", "Right", "Right", "Play", "Left", "Left"}, "Right Left"},
      {"Start opens the settings and B closes them, as the back key does",
       {P(Start), P(B), P(Start), P(Up), P(Down)}, {"-", "-", "-", "Ok", "Shut"}, "Gear Shut Gear"},
      {"Esc with the ring on the panel closes it and the ring follows",
       {P(Start), P(A), K(SDLK_ESCAPE)}, {"-", "Ok", "Play"}, "Gear Shut"},
  };
  for (const FocusCase& c : cases) {
    SCOPED_TRACE(c.what);
    Screen1 s;
    desktop::InputBridge bridge;
    EXPECT_EQ(Play(s, bridge, c.taps), c.rings);
    EXPECT_EQ(s.pressed, c.pressed);
  }
}

TEST(FocusRing, LeftAndRightStepAFocusedSliderAndAClickHidesTheRing) {
  Screen1 s;
  desktop::InputBridge bridge;
  s.panel->SetActive(true);
  s.tw.Frames(1);
  // Down from Ok goes to Shut; up from Ok to the slider, which then takes left and right.
  EXPECT_EQ(Play(s, bridge, {K(SDLK_TAB), K(SDLK_UP), K(SDLK_RIGHT), K(SDLK_RIGHT), K(SDLK_LEFT)}),
            (std::vector<std::string>{"Ok", "Volume", "Volume", "Volume", "Volume"}));
  EXPECT_NEAR(s.volume->value(), 0.6f, 1e-4f);
  SDL_Event click{};
  click.type = SDL_MOUSEBUTTONDOWN;
  click.button.button = SDL_BUTTON_LEFT;
  desktop::FrontendActions actions;
  bridge.HandleEvent(*s.tw, click, actions);
  EXPECT_FALSE(bridge.focusRing().shown());
}

// Something a finger taps that is no control (as the licence card's photo is): counts the
// presses and lifts it gets, and the frames they came in.
class TapCounter : public Component {
 public:
  std::vector<std::pair<char, long long>> seen;
  bool ReceivesPointerEvents() const override { return true; }
  void OnPointerDown(const PointerEventData&) override { seen.emplace_back('d', Time::frameCount()); }
  void OnPointerUp(const PointerEventData&) override { seen.emplace_back('u', Time::frameCount()); }
};

TEST(FocusRing, AThingThatTakesTapsIsReachedAndTappedWithEnterOrA) {
  for (const bool pad : {false, true}) {
    SCOPED_TRACE(pad ? "pad" : "keys");
    Screen1 s;
    GameObject* photo = hud::Node(*s.tw, s.tw->Find("Canvas"), "Photo", {{-300, 100}, {160, 200}});
    hud::AddImage(photo, Color::White());
    auto* taps = photo->AddComponent<TapCounter>();
    s.tw.Frames(1);
    desktop::InputBridge bridge;
    // In reading order the photo comes after the settings button at the top; the D-pad goes up
    // to it from the left button below it.
    const std::vector<Tap> walk = pad ? std::vector<Tap>{P(SDL_CONTROLLER_BUTTON_DPAD_LEFT),
                                                         P(SDL_CONTROLLER_BUTTON_DPAD_LEFT),
                                                         P(SDL_CONTROLLER_BUTTON_DPAD_UP)}
                                      : std::vector<Tap>{K(SDLK_TAB), K(SDLK_TAB), K(SDLK_TAB), K(SDLK_TAB)};
    Play(s, bridge, walk);
    ASSERT_EQ(bridge.focusRing().focusedObject(), photo) << (bridge.focusRing().focusedObject() ? bridge.focusRing().focusedObject()->name : "-");
    EXPECT_EQ(bridge.focusRing().focused(), nullptr) << "the photo is no control";
    Play(s, bridge, {pad ? P(SDL_CONTROLLER_BUTTON_A) : K(SDLK_RETURN)});
    s.tw.Frames(2);
    // A finger's tap: down in one frame, up in the next; no button took it.
    ASSERT_EQ(taps->seen.size(), 2u);
    EXPECT_EQ(taps->seen[0].first, 'd');
    EXPECT_EQ(taps->seen[1].first, 'u');
    EXPECT_EQ(taps->seen[1].second, taps->seen[0].second + 1);
    EXPECT_EQ(s.pressed, "");
    EXPECT_FALSE(Input::pointerHeld());
  }
}

// A button that is held, not tapped (as the race button is): Enter held over it holds a finger
// there for as long, and letting go is the click.
TEST(FocusRing, AHeldButtonIsHeldForAsLongAsEnterIs) {
  Screen1 s;
  GameObject* left = nullptr;
  for (Selectable* c : desktop::FocusRing::Reachable(*s.tw))
    if (c->gameObject().name == "Left") left = &c->gameObject();
  ASSERT_NE(left, nullptr);
  auto* hold = left->AddComponent<TapCounter>();
  desktop::InputBridge bridge;
  Play(s, bridge, {K(SDLK_LEFT), K(SDLK_LEFT)});
  ASSERT_EQ(bridge.focusRing().focusedObject(), left);
  desktop::FrontendActions actions;
  auto frame = [&] {
    bridge.BeforeFrame(*s.tw);
    s.tw.Frames(1);
  };
  bridge.HandleEvent(*s.tw, KeyEvent(SDLK_RETURN, true), actions);
  for (int i = 0; i < 6; ++i) frame();
  EXPECT_TRUE(Input::pointerHeld()) << "the finger let go while Enter was held";
  bridge.HandleEvent(*s.tw, KeyEvent(SDLK_RETURN, false), actions);
  frame();
  frame();
  ASSERT_EQ(hold->seen.size(), 2u);
  EXPECT_GE(hold->seen[1].second - hold->seen[0].second, 6);
  EXPECT_EQ(s.pressed, "Left") << "letting go is the click";
  EXPECT_FALSE(Input::pointerHeld());
}

// What the game reads of the finger and the touch pad's axis, frame by frame.
class PadProbe : public Component {
 public:
  std::vector<std::pair<bool, float>> samples;
  void Update() override { samples.emplace_back(Input::pointerHeld(), Input::GetAxis("Mouse XInvactor")); }
};

TEST(FocusRing, InPlayAHoldsTheFingerAndTheStickDragsIt) {
  Screen1 s(/*withTouchArea=*/true);
  desktop::InputBridge bridge;
  auto* probe = s.tw->CreateGameObject("Probe")->AddComponent<PadProbe>();
  desktop::FrontendActions actions;
  auto feed = [&](const SDL_Event& e) {
    bridge.HandleEvent(*s.tw, e, actions);
    bridge.BeforeFrame(*s.tw);
    s.tw.Frames(1);
  };
  SDL_Event stick{};
  stick.type = SDL_CONTROLLERAXISMOTION;
  stick.caxis.axis = SDL_CONTROLLER_AXIS_LEFTX;
  stick.caxis.value = 32767;
  feed(stick);                                          // no finger: the pad's axis stays still
  feed(PadEvent(SDL_CONTROLLER_BUTTON_A, true));       // A: the finger on the touch area
  feed(PadEvent(SDL_CONTROLLER_BUTTON_A, true));       // (held)
  stick.caxis.value = 1000;                            // inside the dead zone: centred
  feed(stick);
  feed(PadEvent(SDL_CONTROLLER_BUTTON_A, false));
  s.tw.Frames(1);
  const auto& v = probe->samples;
  ASSERT_GE(v.size(), 6u);
  EXPECT_EQ(v[0], std::make_pair(false, 0.0f));
  EXPECT_TRUE(v[1].first);
  EXPECT_NEAR(v[2].second, desktop::InputBridge::kPadPixelsPerFrame * s.pad->sensitivity, 1e-4f);
  EXPECT_EQ(v[3], std::make_pair(true, 0.0f));
  EXPECT_FALSE(v[5].first);
  EXPECT_EQ(s.pressed, "");  // no button took the touch
  EXPECT_FALSE(bridge.focusRing().shown());
}

// A virtual pad plugged in through SDL's joystick layer reaches the bridge as a real one would;
// pulled out with A held, the finger lifts.
TEST(Gamepads, AVirtualPadIsOpenedWhenPluggedAndLetGoWhenPulled) {
  SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
  ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER), 0) << SDL_GetError();
  Screen1 s(/*withTouchArea=*/true);
  auto* probe = s.tw->CreateGameObject("Probe")->AddComponent<PadProbe>();
  {
    desktop::InputBridge bridge;
    ASSERT_TRUE(bridge.gamepads().Start());
    auto pump = [&] {
      SDL_JoystickUpdate();
      SDL_Event e;
      desktop::FrontendActions actions;
      while (SDL_PollEvent(&e)) bridge.HandleEvent(*s.tw, e, actions);
      bridge.BeforeFrame(*s.tw);
      s.tw.Frames(1);
    };
    SDL_VirtualJoystickDesc desc{};
    desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    desc.naxes = SDL_CONTROLLER_AXIS_MAX;
    desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    desc.name = "Test pad";
    const int index = SDL_JoystickAttachVirtualEx(&desc);
    ASSERT_GE(index, 0) << SDL_GetError();
    SDL_Joystick* joy = SDL_JoystickOpen(index);
    ASSERT_NE(joy, nullptr) << SDL_GetError();
    pump();
    EXPECT_EQ(bridge.gamepads().count(), 1);
    SDL_JoystickSetVirtualButton(joy, SDL_CONTROLLER_BUTTON_A, SDL_PRESSED);
    pump();
    pump();
    ASSERT_FALSE(probe->samples.empty());
    EXPECT_TRUE(probe->samples.back().first) << "A did not hold the finger";
    SDL_JoystickClose(joy);
    SDL_JoystickDetachVirtual(index);
    pump();
    pump();
    EXPECT_EQ(bridge.gamepads().count(), 0);
    EXPECT_FALSE(probe->samples.back().first) << "the finger stayed down after the pad went";
  }
  SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

}  // namespace
