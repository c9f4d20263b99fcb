#pragma once
// The per-world interface layer: which element takes a touch, and the draw list the frontend
// draws, in the same order, so what is drawn is what a finger hits.
#include <memory>
#include <vector>

#include "engine_api/Math.h"
#include "engine_api/UIDrawItem.h"
#include "engine_api/World.h"

namespace kw {

class Canvas;
class GameObject;
struct PointerEventData;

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
