#pragma once
// Base of the service fronts that live once per run and are reached as `T::Instance()` (ad
// networks, analytics, the purchase panel). Each copy of the start scene brings its own copy of
// them; the base keeps the one that claims the slot, per world, in a Ref, so the slot empties by
// itself once that object is destroyed.
//
// ClaimFirst(): the first copy to claim keeps the slot while it lives; later copies stay inert
// (they test false and do no waking of their own). Claim(): the latest copy takes the slot (for a
// front that only forwards calls, where any live copy will do).
// Unlike PersistentSingleton, a later copy is not destroyed: scenes may hold references to it.
#include "engine_api/Component.h"
#include "engine_api/Object.h"
#include "engine_api/World.h"

template <class T>
class FirstInstance : public kw::Component {
 public:
  // The copy holding the slot, or null when none (or the holder is gone).
  static T* Instance() { return kw::World::Current().template Statics<Slot>().instance.Get(); }

 protected:
  // Takes the slot when it is free; true when this copy holds it now.
  bool ClaimFirst() {
    if (T* held = Instance()) return held == this;
    Claim();
    return true;
  }
  void Claim() { kw::World::Current().template Statics<Slot>().instance = kw::Ref<T>(static_cast<T*>(this)); }

 private:
  struct Slot {
    kw::Ref<T> instance;
  };
};
