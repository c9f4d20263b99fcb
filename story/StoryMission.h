#pragma once
// What the three story missions share: their start (a wait, then the tap-to-play button), their
// end (the story fade, the level-complete panel, and the mission's own completion event a second
// later), and showing and hiding the cutscene objects that make up each scene of the mission.
//
// Every wait is an awaited sequence owned by the mission: when the scene goes (reload, the next
// level's load) the mission is destroyed with it and a pending wait resumes nothing.
#include <functional>
#include <initializer_list>
#include <string>

#include "engine_api/Component.h"
#include "engine_api/Coroutine.h"
#include "engine_api/Event.h"
#include "engine_api/GameObject.h"
#include "engine_api/Object.h"

class StoryMission : public kw::Component {
 public:
  // Milliseconds between the story fade and the mission's completion event.
  static constexpr int kCompleteEventDelayMs = 1000;

 protected:
  static void Show(const kw::Ref<kw::GameObject>& go) {
    if (go) go->SetActive(true);
  }
  static void Hide(const kw::Ref<kw::GameObject>& go) {
    if (go) go->SetActive(false);
  }
  static void Hide(std::initializer_list<kw::Ref<kw::GameObject>> gos) {
    for (const auto& go : gos) Hide(go);
  }
  // Waits the story's start delay, then shows the tap-to-play button.
  kw::Task MissionStart(kw::Ref<kw::GameObject> tapToPlay);
  // The story fade, the level-complete panel, then `completed` 1000 ms later.
  kw::Task MissionEnd(kw::Event<>& completed);
  // Offers a decision; `first` and `second` run on this mission while it is live.
  void Offer(std::function<void()> first, std::function<void()> second, const std::string& caption1,
             const std::string& caption2);
  // Makes a method callable by name from the cutscene sequences' signals.
  void Signal(const std::string& name, std::function<void()> handler);
  // A handler bound to this mission: does nothing once the mission is gone.
  template <class T>
  std::function<void()> Bound(void (T::*method)()) {
    return [ref = kw::Ref<T>(static_cast<T*>(this)), method] {
      if (T* t = ref.Get()) (t->*method)();
    };
  }
};
