#pragma once
// Base of the controllers that exist once in a scene: `T::Instance()` finds "the" T of the loaded
// scenes. The found instance is remembered per run; once its object is destroyed (for instance by
// a scene change) the next access looks it up afresh. The base never creates an object.
#include <string>

#include "engine_api/Component.h"
#include "engine_api/Debug.h"
#include "engine_api/GameObject.h"
#include "engine_api/Object.h"
#include "engine_api/World.h"

template <class T>
class SceneSingleton : public kw::Component {
 public:
  // The remembered instance, or the first live T of the loaded scenes, or null when there is none.
  static T* Instance() {
    kw::World& world = kw::World::Current();
    auto& slot = world.template Statics<Slot>();
    if (T* cached = slot._instance.Get()) return cached;
    auto found = world.template FindObjectsOfType<T>();
    if (!found.empty()) {
      slot._instance = kw::Ref<T>(found.front());
      if (found.size() > 1)
        kw::Debug::LogError("There is more than one " + kw::ClassNameOf(kw::TypeNameOf<T>()) +
                            " in the scene.");
    }
    return slot._instance.Get();
  }

 private:
  // One per T and per run of the game.
  struct Slot {
    kw::Ref<T> _instance;
  };
};
