#pragma once
// Small helpers the scene builders use to lay out interface elements on a 1080 x 1920 canvas:
// rectangles, images, labels, buttons and sliders, named so that every control can be reached
// by its path ("HUD/MainMenu/PlayButton").
#include <functional>
#include <string>

#include "engine_api/Animation.h"
#include "engine_api/GameObject.h"
#include "engine_api/Math.h"
#include "engine_api/UI.h"
#include "engine_api/World.h"

namespace hud {

// Canvas units; the anchor is a point of the parent (0..1), the position is from it to the centre.
struct Place {
  kw::Vec2 pos{0, 0};
  kw::Vec2 size{100, 100};
  kw::Vec2 anchor{0.5f, 0.5f};
};

kw::GameObject* Node(kw::World& world, kw::GameObject* parent, const std::string& name,
                     const Place& place);
// Covers the whole parent.
kw::GameObject* Cover(kw::World& world, kw::GameObject* parent, const std::string& name);
kw::Image* AddImage(kw::GameObject* go, kw::Color color, const std::string& sprite = "");
kw::Text* AddText(kw::GameObject* go, const std::string& text, int fontSize,
                  kw::Color color = kw::Color::White(),
                  kw::TextAnchor align = kw::TextAnchor::MiddleCenter);

kw::Image* Panel(kw::World& world, kw::GameObject* parent, const std::string& name,
                 const Place& place, kw::Color color, const std::string& sprite = "");
// The interface's one panel style: a navy rounded card with a lighter edge and a soft shadow,
// opaque enough that text on it reads over any 3D picture.
kw::Image* Card(kw::World& world, kw::GameObject* parent, const std::string& name, const Place& place);
kw::Image* AddCard(kw::GameObject* go);
kw::Text* Label(kw::World& world, kw::GameObject* parent, const std::string& name,
                const std::string& text, const Place& place, int fontSize,
                kw::Color color = kw::Color::White());
// The share of a button's width and height its caption may take.
inline constexpr float kLabelWidthShare = 0.88f;
inline constexpr float kLabelHeightShare = 0.56f;
// A button with a child "Label"; `onClick` is the scene's own binding.
kw::Button* MakeButton(kw::World& world, kw::GameObject* parent, const std::string& name,
                       const std::string& label, const Place& place, kw::Color color,
                       std::function<void()> onClick = {});
// A button that plays a rewarded ad: the money and ad role's orange, with the round play badge at
// its left end and the caption beside it, so every ad offer reads the same at a glance.
kw::Button* MakeAdButton(kw::World& world, kw::GameObject* parent, const std::string& name,
                         const std::string& label, const Place& place, std::function<void()> onClick = {});
inline constexpr kw::Color kAdOrange{0xF2 / 255.0f, 0xA3 / 255.0f, 0x3A / 255.0f, 1};
// The mark on a control that is not open yet: a dark tag reading "LOCKED", so it reads at a
// glance on any button colour.
kw::GameObject* LockMark(kw::World& world, kw::GameObject* parent, const Place& place);
// A pointer that bobs under the control it points at during the lesson.
kw::GameObject* PointerMark(kw::World& world, kw::GameObject* parent, const std::string& name,
                            const Place& place);
kw::Slider* MakeSlider(kw::World& world, kw::GameObject* parent, const std::string& name,
                       const Place& place);

// An animation controller with one state playing `clip` (registered on the way).
kw::ControllerPtr SingleState(const std::string& controllerName, kw::AnimationClip clip);
// Adds an animator with the given states; the first is the default.
kw::Animator* AddAnimator(kw::GameObject* go, const std::string& controllerName,
                          std::vector<kw::AnimationClip> states);
// Adds a clip player holding the clips; the first plays automatically when asked.
kw::Animation* AddClips(kw::GameObject* go, std::vector<kw::AnimationClip> clips,
                        bool playAutomatically);

inline kw::Color Rgba(int r, int g, int b, float a = 1.0f) {
  return {r / 255.0f, g / 255.0f, b / 255.0f, a};
}

}  // namespace hud
