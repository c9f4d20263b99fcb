/*
 * Builds interface elements from bare objects. Node and Cover give an object its rectangle,
 * AddImage and AddText put a graphic on it, and the larger widgets are put together from these
 * four. The functions at the end register animation clips and wrap them for an Animator or an
 * Animation component. Nothing is remembered here between calls; callers keep the returned
 * pointers if they want to change a widget later.
 */
#include "scenes/hud/HudWidgets.h"

namespace hud {

// A null parent makes a root object.
kw::GameObject* Node(kw::World& world, kw::GameObject* parent, const std::string& name,
                     const Place& place) {
  kw::GameObject* go = world.CreateGameObject(name, parent ? &parent->transform() : nullptr);
  auto& rect = kw::RectTransform::Ensure(*go);
  // With both anchors on one point the rectangle does not stretch with its parent, so sizeDelta is
  // its real size. For example, position -520, height 480 and anchor {0.5, 1} put the top edge 280
  // units below the parent's top.
  rect.anchorMin = rect.anchorMax = place.anchor;
  rect.pivot = {0.5f, 0.5f};
  rect.anchoredPosition = place.pos;
  rect.sizeDelta = place.size;
  return go;
}

kw::GameObject* Cover(kw::World& world, kw::GameObject* parent, const std::string& name) {
  kw::GameObject* go = world.CreateGameObject(name, parent ? &parent->transform() : nullptr);
  kw::RectTransform::Ensure(*go).StretchToParent();
  return go;
}

kw::Image* AddImage(kw::GameObject* go, kw::Color color, const std::string& sprite) {
  auto* image = go->AddComponent<kw::Image>();
  image->color = color;
  image->sprite = sprite;
  return image;
}

kw::Text* AddText(kw::GameObject* go, const std::string& text, int fontSize, kw::Color color,
                  kw::TextAnchor align) {
  auto* t = go->AddComponent<kw::Text>();
  t->text = text;
  t->fontSize = fontSize;
  t->color = color;
  t->alignment = align;
  return t;
}

kw::Image* Panel(kw::World& world, kw::GameObject* parent, const std::string& name,
                 const Place& place, kw::Color color, const std::string& sprite) {
  return AddImage(Node(world, parent, name, place), color, sprite);
}

kw::Image* Card(kw::World& world, kw::GameObject* parent, const std::string& name, const Place& place) {
  return AddCard(Node(world, parent, name, place));
}

// Puts the card's look on an object that already exists, where Card also creates the object. White
// leaves the sprite's own colours untinted.
kw::Image* AddCard(kw::GameObject* go) { return AddImage(go, kw::Color::White(), "Card"); }

kw::Text* Label(kw::World& world, kw::GameObject* parent, const std::string& name,
                const std::string& text, const Place& place, int fontSize, kw::Color color) {
  return AddText(Node(world, parent, name, place), text, fontSize, color);
}

kw::Button* MakeButton(kw::World& world, kw::GameObject* parent, const std::string& name,
                       const std::string& label, const Place& place, kw::Color color,
                       std::function<void()> onClick) {
  kw::GameObject* go = Node(world, parent, name, place);
  // Rounded with a darker lower edge: a control that looks pressable, unlike the flat panels.
  auto* image = AddImage(go, color, "Button");
  auto* button = go->AddComponent<kw::Button>();
  button->targetGraphic = image;
  // Switched off, a button turns dull but stays opaque: see-through, the road would show through
  // its caption.
  button->disabledColor = {0.6f, 0.6f, 0.64f, 1};
  // Without a handler nothing is bound, and the caller can still add a binding to the returned
  // button.
  if (onClick) button->onClick.AddSceneBinding(std::move(onClick));
  if (!label.empty()) {
    // Kept off the rounded edges and clear of the badges on the corners (lock, video, icon);
    // a long caption on a narrow button shrinks to one line instead of running off its sides.
    kw::GameObject* text =
        Node(world, go, "Label", {{0, 0}, {place.size.x * kLabelWidthShare, place.size.y * kLabelHeightShare}});
    // Sizes follow the button's height: a 440 x 140 button gets a caption box of about 387 x 78,
    // with text starting at 56 and shrinking no further than 28.
    kw::Text* caption = AddText(text, label, static_cast<int>(place.size.y * 0.4f), kw::Color::White());
    caption->bestFit = true;
    caption->resizeTextMaxSize = caption->fontSize;
    caption->resizeTextMinSize = static_cast<int>(place.size.y * 0.2f);
  }
  return button;
}

// Starts from an ordinary button, then adds the badge and moves the caption that MakeButton
// centred. With an empty label there is no caption child, so only the badge is added.
kw::Button* MakeAdButton(kw::World& world, kw::GameObject* parent, const std::string& name,
                         const std::string& label, const Place& place, std::function<void()> onClick) {
  kw::Button* button = MakeButton(world, parent, name, label, place, kAdOrange, std::move(onClick));
  const float h = place.size.y, w = place.size.x;
  const float badge = h * 0.5f;
  // Measured from the button's centre: the badge sits half a button height in from the left edge,
  // which leaves equal room to its left, above and below.
  kw::GameObject* mark = Node(world, &button->gameObject(), "AdBadge", {{-w * 0.5f + h * 0.5f, 0}, {badge, badge}});
  AddImage(mark, kw::Color::White(), "AdPlayBadge")->raycastTarget = false;
  // The caption takes the room right of the badge, still clear of the button's right edge.
  if (kw::Transform* text = button->transform().Find("Label")) {
    auto& rect = kw::RectTransform::Ensure(text->gameObject());
    // On a 400 x 100 button the badge is 50 wide and ends at -125, so the caption runs from -113
    // to 176: 289 wide, centred at 31.5. Both numbers must change together, or the caption slides
    // under the badge or off the edge.
    const float left = -w * 0.5f + h * 0.5f + badge * 0.5f + h * 0.12f;
    const float right = w * 0.5f * kLabelWidthShare;
    rect.anchoredPosition = {(left + right) * 0.5f, 0};
    rect.sizeDelta = {right - left, rect.sizeDelta.y};
  }
  return button;
}

// Returns the dark tag itself. The text is its child, so switching the returned object on or off
// takes both.
kw::GameObject* LockMark(kw::World& world, kw::GameObject* parent, const Place& place) {
  kw::GameObject* lock = Node(world, parent, "Lock", place);
  AddImage(lock, Rgba(20, 20, 28, 0.92f), "TagPill")->raycastTarget = false;
  kw::Text* text = AddText(Cover(world, lock, "Text"), "LOCKED", static_cast<int>(place.size.y * 0.55f),
                           Rgba(255, 215, 64));
  text->raycastTarget = false;
  return lock;
}

// Adds a still picture only; any movement has to be put on the returned object by the caller. It
// ignores touches, so it does not block the control it points at.
kw::GameObject* PointerMark(kw::World& world, kw::GameObject* parent, const std::string& name,
                            const Place& place) {
  kw::GameObject* mark = Node(world, parent, name, place);
  AddImage(mark, kw::Color::White(), "PointerHand")->raycastTarget = false;
  return mark;
}

kw::Slider* MakeSlider(kw::World& world, kw::GameObject* parent, const std::string& name,
                       const Place& place) {
  kw::GameObject* go = Node(world, parent, name, place);
  // A rounded track, its filled part, and a round knob: the look of a slider, not three boxes.
  AddImage(go, Rgba(40, 40, 60, 0.9f), "SliderTrack");
  kw::GameObject* fillArea = Cover(world, go, "Fill");
  AddImage(fillArea, Rgba(80, 170, 255), "SliderFill")->raycastTarget = false;
  // Created after the fill so that it draws on top of it. At 1.2 times the track's height the knob
  // stands out above and below: a 50-unit track gets a 60-unit knob.
  kw::GameObject* handle = Node(world, go, "Handle", {{0, 0}, {place.size.y * 1.2f, place.size.y * 1.2f}});
  AddImage(handle, kw::Color::White(), "SliderKnob")->raycastTarget = false;
  auto* slider = go->AddComponent<kw::Slider>();
  slider->fillRect = &kw::RectTransform::Ensure(*fillArea);
  slider->handleRect = &kw::RectTransform::Ensure(*handle);
  return slider;
}

// Builds the controller without attaching it to an object, so the caller decides which animator
// uses it.
kw::ControllerPtr SingleState(const std::string& controllerName, kw::AnimationClip clip) {
  auto controller = std::make_shared<kw::AnimatorController>();
  controller->name = controllerName;
  kw::AnimatorState state;
  // The name is copied before the clip is moved into the register on the next line; swapping the
  // two would read a moved-from clip.
  state.name = clip.name;
  state.clip = kw::AnimationClips::Register(std::move(clip));
  // Has to be set before the state itself is moved into the list.
  controller->defaultState = state.name;
  controller->states.push_back(std::move(state));
  return controller;
}

kw::Animator* AddAnimator(kw::GameObject* go, const std::string& controllerName,
                          std::vector<kw::AnimationClip> states) {
  auto controller = std::make_shared<kw::AnimatorController>();
  controller->name = controllerName;
  for (auto& clip : states) {
    kw::AnimatorState state;
    // Copied first for the same reason as in SingleState: the next line moves the clip away.
    state.name = clip.name;
    state.clip = kw::AnimationClips::Register(std::move(clip));
    controller->states.push_back(std::move(state));
  }
  // An empty list still gives the object an animator, but its controller has no states and no
  // default.
  if (!controller->states.empty()) controller->defaultState = controller->states.front().name;
  auto* animator = go->AddComponent<kw::Animator>();
  // The controller is handed over only once its states and default are filled in.
  animator->SetController(controller);
  return animator;
}

kw::Animation* AddClips(kw::GameObject* go, std::vector<kw::AnimationClip> clips,
                        bool playAutomatically) {
  auto* anim = go->AddComponent<kw::Animation>();
  anim->playAutomatically = playAutomatically;
  // Clips go in by list order, so the caller's first clip is the first one added. The list is
  // taken by value, which lets each clip be moved out of it.
  for (auto& clip : clips) anim->AddClip(kw::AnimationClips::Register(std::move(clip)));
  return anim;
}

}  // namespace hud
