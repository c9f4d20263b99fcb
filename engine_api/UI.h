#pragma once
// The game's interface: canvases holding a tree of RectTransforms, graphics (Image, Text),
// controls (Button, Slider, Toggle) and the pointer event dispatch (EventSystem).
//
// Layout: a RectTransform places its rectangle inside its parent's rectangle with anchors
// (fractions of the parent), a pivot (fraction of its own size), an anchored position (canvas
// units from the anchor point to the pivot, y up) and a size delta (canvas units added to the
// anchor span). The object's Transform localScale scales it about its pivot; a zero scale hides
// it and its children and gives them no hit area. A screen-space canvas covers the screen; with a
// reference resolution it uses reference-sized canvas units, scaled to the screen by blending
// the width and height ratios (matchWidthOrHeight: 0 width, 1 height). World-space canvases sit
// on their object in the 3D world, one canvas unit = one local unit of the canvas object.
//
// Screen rectangles are in pixels, origin top left, y down: the same space as the pointer, so
// what the frontend draws is what a touch hits.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine_api/Component.h"
#include "engine_api/Math.h"
#include "engine_api/World.h"

namespace kw {

class Canvas;
class Camera;
class Collider;
class Graphic;
class RectTransform;

// A screen or canvas rectangle: x, y of its top-left corner in pixels (screen) or of its
// bottom-left corner (canvas units, y up), width and height.
struct Rect {
  float x = 0, y = 0, width = 0, height = 0;
  bool Contains(const Vec2& p) const {
    return width > 0 && height > 0 && p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height;
  }
  Vec2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
  Vec2 size() const { return {width, height}; }
  bool operator==(const Rect&) const = default;
};

class RectTransform : public Component {
 public:
  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  Vec2 anchoredPosition{0, 0};
  Vec2 sizeDelta{100, 100};

  // The RectTransform of an object, added when missing.
  static RectTransform& Ensure(GameObject& go);
  // Stretch over the whole parent (anchors 0..1, no size delta, centred pivot).
  void StretchToParent();

  RectTransform* parentRect() const;  // nearest ancestor's, or null at a canvas root
  Canvas* canvas() const;             // the root canvas this element draws on, or null
  // Own size in canvas units (before local scale).
  Vec2 rectSize() const;
  // Bottom-left corner and size in the canvas's own units (y up), local scales applied.
  Rect CanvasRect() const;
  // The on-screen rectangle in pixels (top left origin). Empty when scaled to zero or when the
  // canvas is behind the camera. Hit tests and the drawer both use this.
  Rect GetScreenRect() const;
  // World-space corners (bottom left, top left, top right, bottom right): for world-space
  // canvases in the 3D world; for screen-space ones in screen pixels with z = 0.
  void GetWorldCorners(Vec3 out[4]) const;
  // Moves the pivot to a screen point (pixels) by changing the anchored position.
  void SetScreenPosition(const Vec2& screenPoint);
  Vec2 ScreenPosition() const;  // the pivot on screen
  // The element's own scale multiplied by every ancestor's within its canvas.
  Vec2 accumulatedScale() const;
};

enum class RenderMode { ScreenSpaceOverlay, WorldSpace };

// Root of a UI tree. Root canvases draw in sortingOrder (higher on top), then creation order;
// inside a canvas, later siblings draw over earlier ones.
class Canvas : public Component {
 public:
  RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
  int sortingOrder = 0;
  // Screen-space scaling. A zero reference resolution keeps 1 canvas unit = scaleFactor pixels.
  Vec2 referenceResolution{1080, 1920};
  float matchWidthOrHeight = 0.5f;
  float scaleFactor = 1.0f;  // used when referenceResolution is zero
  // World-space canvases are hit through this camera (null: the main camera).
  Ref<Camera> worldCamera;

  bool isRootCanvas() const;
  // Pixels per canvas unit for screen-space canvases.
  float ScaleFactor() const;
  // The canvas rectangle in canvas units: the screen in canvas units for screen-space canvases,
  // the root RectTransform's size for world-space ones.
  Vec2 CanvasSize() const;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
};

// Fades and blocks a subtree: alpha multiplies the graphics' alpha; with interactable off the
// controls below give no events; with blocksRaycasts off the subtree catches no touches.
class CanvasGroup : public Component {
 public:
  float alpha = 1.0f;
  bool interactable = true;
  bool blocksRaycasts = true;
};

// Something drawn on a canvas. With raycastTarget on it catches touches (and hides what is behind
// from the pointer); events then go to the nearest object, itself or an ancestor, that has a
// component receiving pointer events.
class Graphic : public Component {
 public:
  Color color = Color::White();
  bool raycastTarget = true;

  RectTransform& rectTransform() const;
  Canvas* canvas() const;
  // Colour alpha times every CanvasGroup alpha above it.
  float EffectiveAlpha() const;
  void Awake() override;
};

// A touch area on a UI element (a licence card's ID line, its photo): while it is switched off
// the element catches no touch and its handlers hear nothing, so the touch goes to whatever lies
// behind; while on, the element takes touches over its rectangle as usual. An element without
// one is unaffected.
class BoxCollider2D : public Component {};

enum class ImageType { Simple, Sliced, Filled };
enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

class Image : public Graphic {
 public:
  std::string sprite;  // named sprite of the content ("" = plain rectangle of the colour)
  ImageType type = ImageType::Simple;
  FillMethod fillMethod = FillMethod::Horizontal;
  int fillOrigin = 0;  // Horizontal: 0 left, 1 right; Vertical: 0 bottom, 1 top; Radial: 0 bottom..
  bool fillClockwise = true;
  bool preserveAspect = false;

  float fillAmount() const { return fillAmount_; }
  void SetFillAmount(float amount);  // kept in [0, 1]; NaN counts as 0

 private:
  float fillAmount_ = 1.0f;
};

enum class TextAnchor {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight
};
enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };

// A label. Texts do not catch touches unless asked (raycastTarget) or they carry a handler.
class Text : public Graphic {
 public:
  Text() {
    color = Color::Black();
    raycastTarget = false;
  }
  std::string text;
  int fontSize = 14;  // canvas units
  FontStyle fontStyle = FontStyle::Normal;
  TextAnchor alignment = TextAnchor::UpperLeft;
  bool bestFit = false;
  int resizeTextMinSize = 10;
  int resizeTextMaxSize = 40;
  std::string font;  // named font of the content ("" = the default font)
};

// A UI event with two kinds of handlers: bindings made by the scene builder (the scene's own
// wiring, with a fixed argument) and listeners added by code. Invoking runs bindings first, then
// listeners, each in the order added, over a snapshot taken when the invocation starts. A handler
// that throws is logged and the others still run. RemoveAllListeners drops only the listeners
// added by code; a component's `Listen(button->onClick, ...)` ends with the component.
template <class... Args>
class UIEvent : public ListenerSource {
 public:
  using Handler = std::function<void(Args...)>;

  void AddSceneBinding(Handler h) { bindings_.push_back({++lastId_, std::move(h)}); }
  // Scene binding that sends a message by name (with its fixed argument) to an object.
  void AddSceneBinding(Ref<GameObject> target, std::string method, MessageArg arg = {}) {
    AddSceneBinding([target, method = std::move(method), arg = std::move(arg)](Args...) {
      if (GameObject* go = target.Get()) go->SendMessage(method, arg);
    });
  }
  Id AddListener(Handler h) {
    listeners_.push_back({++lastId_, std::move(h)});
    return lastId_;
  }
  [[nodiscard]] Subscription Subscribe(const void* /*owner*/, Handler h,
                                       std::string_view /*who*/ = {}) {
    return Subscribed(AddListener(std::move(h)));
  }
  void RemoveListener(Id id) override {
    std::erase_if(listeners_, [id](const Entry& e) { return e.id == id; });
  }
  void RemoveAllListeners() { listeners_.clear(); }
  std::size_t sceneBindingCount() const { return bindings_.size(); }
  std::size_t listenerCount() const { return listeners_.size(); }

  void Invoke(Args... args) { InvokeAs("UI event", "listener", args...); }
  // `who` and `what` name the event in the log line of a handler that throws.
  void InvokeAs(std::string_view who, std::string_view what, Args... args) {
    if (bindings_.empty() && listeners_.empty()) return;
    std::vector<Entry> snapshot = bindings_;
    snapshot.insert(snapshot.end(), listeners_.begin(), listeners_.end());
    for (auto& e : snapshot)
      if (e.handler) Guarded(who, what, [&] { e.handler(args...); });
  }

 private:
  struct Entry {
    Id id;
    Handler handler;
  };
  std::vector<Entry> bindings_;
  std::vector<Entry> listeners_;
  Id lastId_ = 0;
};

// What a pointer handler is told.
struct PointerEventData {
  Vec2 position{0, 0};  // pixels, top left origin
  Vec2 delta{0, 0};     // since the last frame
  Vec2 pressPosition{0, 0};
  bool dragging = false;               // moved since the press
  GameObject* pointerPress = nullptr;  // the object the press went to
  GameObject* pointerEnter = nullptr;  // the object under the pointer
  // Of a 3D pick (when the object was hit through the camera).
  Collider* collider = nullptr;
  Vec3 worldPosition{0, 0, 0};
  float distance = 0.0f;
  long long clickTime = 0;  // frame of the event
};

// Base of controls: interactable switch, the graphic that shows its state, the pressed state.
class Selectable : public Component {
 public:
  bool interactable = true;
  Ref<Graphic> targetGraphic;
  Color normalColor = Color::White();
  Color pressedColor{0.78f, 0.78f, 0.78f, 1};
  Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};

  // Interactable, active and enabled, and no CanvasGroup above switches it off.
  bool IsInteractable() const;
  bool isPressed() const { return pressed_; }
  // The tint the frontend applies to the target graphic.
  Color CurrentTint() const;

  bool ReceivesPointerEvents() const override { return true; }
  void OnPointerDown(const PointerEventData& e) override;
  void OnPointerUp(const PointerEventData& e) override;
  void OnDisable() override;
  void Awake() override;

 protected:
  bool pressed_ = false;
};

class Button : public Selectable {
 public:
  UIEvent<> onClick;
  void OnPointerClick(const PointerEventData& e) override;
  // Same as a tap by the player (automation and keyboard shortcuts); nothing when it could not
  // be clicked.
  bool Press();
};

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

class Slider : public Selectable {
 public:
  float minValue = 0.0f;
  float maxValue = 1.0f;
  bool wholeNumbers = false;
  SliderDirection direction = SliderDirection::LeftToRight;
  // Optional visuals kept in step with the value (fill stretched, handle moved).
  Ref<RectTransform> fillRect;
  Ref<RectTransform> handleRect;
  UIEvent<float> onValueChanged;

  float value() const { return value_; }
  // Clamped to the range; raises onValueChanged when the stored value changes (also while the
  // slider is inactive; a handler may set it again).
  void SetValue(float v);
  void SetValueWithoutNotify(float v);
  float normalizedValue() const;
  void SetNormalizedValue(float t);

  void OnPointerDown(const PointerEventData& e) override;
  void OnDrag(const PointerEventData& e) override;

 private:
  void Set(float v, bool notify);
  void UpdateVisuals();
  void SetFromPointer(const Vec2& screen);
  float value_ = 0.0f;
};

class Toggle : public Selectable {
 public:
  Ref<Graphic> graphic;  // shown while on
  UIEvent<bool> onValueChanged;

  bool isOn() const { return isOn_; }
  void SetIsOn(bool on);
  void SetIsOnWithoutNotify(bool on);
  void OnPointerClick(const PointerEventData& e) override;

 private:
  void Set(bool on, bool notify);
  bool isOn_ = true;
};

// One thing the frontend draws on a canvas, in draw order (what is later is on top).
struct UIDrawItem {
  Graphic* graphic = nullptr;
  Canvas* canvas = nullptr;
  Rect screenRect;
  float alpha = 1.0f;           // effective alpha (colour alpha times groups)
  Color tint = Color::White();  // control tint to multiply (white when not a control's graphic)
};

// The per-world UI layer: pointer events from the input layer to the topmost element under the
// pointer (down, up, click, enter, exit, drag), or, when no element is hit, to the nearest
// enabled collider under the pointer through the main camera. Runs on unscaled time.
class EventSystem : public Subsystem {
 public:
  EventSystem();
  ~EventSystem() override;
  static EventSystem& Of(World& world);  // installs itself on first use
  static EventSystem& current();         // of the current world

  void OnUIEvents() override;
  void OnObjectDestroyed(GameObject& go) override;
  void OnSceneUnloaded() override;

  // The element that would take a touch at this screen point (the event receiver, after walking
  // up to the object with a handler), or null. UI only.
  GameObject* RaycastUI(const Vec2& screenPoint) const;
  // UI first, then 3D picking; also fills the 3D hit when the result is a scene object.
  GameObject* PickAt(const Vec2& screenPoint, PointerEventData* data = nullptr) const;
  bool IsPointerOverUI() const;  // for the current pointer position
  GameObject* pressedObject() const;

  // Root canvases in draw order and every graphic to draw, in draw order. The list of roots is
  // the system's own, valid until the next call (asked every frame the pointer is down, it
  // allocates nothing once grown).
  const std::vector<Canvas*>& RootCanvases() const;
  std::vector<UIDrawItem> DrawList() const;

  // Called by Canvas.
  void RegisterCanvas(Canvas& c);
  void UnregisterCanvas(Canvas& c);

  struct Impl;

 private:
  std::unique_ptr<Impl> impl_;
};

}  // namespace kw
