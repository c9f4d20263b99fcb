#pragma once
// Base of the few controllers created once per run that survive every scene change. The first
// object of class T to wake becomes `T::Instance()` and is kept across loads; any later one (from
// loading the same scene again) destroys its whole object as it wakes, so it never starts.
//
// A derived class that overrides Awake calls PersistentSingleton<T>::Awake() first and does its
// own waking only when IsPersistentInstance() is true.
#include "engine_api/Component.h"
#include "engine_api/GameObject.h"
#include "engine_api/Object.h"
#include "engine_api/World.h"

template <class T>
class PersistentSingleton : public kw::Component {
 public:
  // The stored instance, without lookup; null before the first one wakes.
  static T* Instance() { return kw::World::Current().template Statics<Slot>().instance.Get(); }

  void Awake() override {
    if (T* existing = Instance(); existing && existing != this) {
      duplicate_ = true;
      kw::World::Current().Destroy(&gameObject());
      return;
    }
    SetInstance(static_cast<T*>(this));
    kw::World::Current().DontDestroyOnLoad(&gameObject());
  }

  // False for a duplicate that is destroying itself.
  bool IsPersistentInstance() const { return !duplicate_ && Instance() == this; }

 protected:
  static void SetInstance(T* instance) {
    kw::World::Current().template Statics<Slot>().instance = kw::Ref<T>(instance);
  }

 private:
  struct Slot {
    kw::Ref<T> instance;
  };
  bool duplicate_ = false;
};
