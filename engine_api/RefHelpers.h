#pragma once
// Small null-safe helpers over Refs that scene wiring and controllers use everywhere: a field that
// the scene did not wire, or whose object is gone, is simply skipped.
//
// Two questions about an object that look alike and are not: `Shown` is "can the player see it"
// (it and every parent are switched on); `SwitchedOn` is "is its own switch on" (it may still be
// hidden by a parent, e.g. a panel that stays on inside a closed menu).
#include <string>

#include "engine_api/GameObject.h"
#include "engine_api/Object.h"
#include "engine_api/UI.h"

namespace kw {

inline void SetActive(const Ref<GameObject>& go, bool on) {
  if (go) go->SetActive(on);
}
inline bool Shown(const Ref<GameObject>& go) { return go && go->activeInHierarchy(); }
template <class T>
bool Shown(const Ref<T>& c) {
  return c && c->gameObject().activeInHierarchy();
}
inline bool SwitchedOn(const Ref<GameObject>& go) { return go && go->activeSelf(); }
inline void SetText(const Ref<Text>& text, const std::string& value) {
  if (text) text->text = value;
}
inline void SetClickable(const Ref<Button>& b, bool on) {
  if (b) b->interactable = on;
}

}  // namespace kw
