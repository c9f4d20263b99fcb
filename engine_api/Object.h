#pragma once
// Base of everything that lives in a world and can be destroyed (game objects and components),
// and Ref<T>, the weak handle that tests false once its target is destroyed.
#include <memory>
#include <string>
#include <typeinfo>

namespace kw {

// Shared by an object and every Ref to it; flipped to false when the object is destroyed, and
// then told the object's name so that a late use of a Ref can say what it pointed to.
struct LifeToken {
  bool alive = true;
  std::string name;
};

template <class T>
const char* TypeNameOf() {
#if defined(__GNUC__)
  return __PRETTY_FUNCTION__;
#else
  return typeid(T).name();
#endif
}

// Stops the program: a Ref to `typeName` (TypeNameOf) was followed while empty, or after its
// object (named `objectName`, null when the Ref never had one) was destroyed.
[[noreturn]] void StopOnDeadRef(const char* typeName, const char* objectName);

class Object {
 public:
  Object() : token_(std::make_shared<LifeToken>()) {}
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object() { token_->alive = false; }

  // Not yet destroyed (an object marked for destruction stays live until the end of the frame).
  bool IsLive() const { return token_->alive; }
  const std::shared_ptr<LifeToken>& Token() const { return token_; }
  // Called by the world when the object is removed; Refs test false from then on.
  void MarkDead() { token_->alive = false; }

 protected:
  // Kept for the message of a Ref followed after the object is gone.
  void NoteNameForRefs(std::string name) { token_->name = std::move(name); }

 private:
  std::shared_ptr<LifeToken> token_;
};

// A weak handle to a game object or component. Components hold Refs to each other, never raw
// pointers that could dangle after a scene change or a Destroy.
//
// Test it (`if (ref)`, `Get()`) wherever its object may be gone. Following it with -> or * is a
// promise that it is live: in debug and sanitizer builds a broken promise stops the game with a
// message naming the type and the object; in release builds it yields null as Get() does.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) : ptr_(target) {
    if (target) token_ = static_cast<const Object*>(target)->Token();
  }
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(const Ref<U>& other) : Ref(other.Get()) {}

  T* Get() const { return (token_ && token_->alive) ? ptr_ : nullptr; }
  explicit operator bool() const { return Get() != nullptr; }
  T* operator->() const { return Live(); }
  T& operator*() const { return *Live(); }
  bool operator==(const Ref& o) const { return Get() == o.Get(); }
  bool operator==(const T* o) const { return Get() == o; }
  void Reset() {
    ptr_ = nullptr;
    token_.reset();
  }

 private:
  T* Live() const {
#ifndef NDEBUG
    if (T* p = Get()) return p;
    StopOnDeadRef(TypeNameOf<T>(), token_ ? token_->name.c_str() : nullptr);
#else
    return Get();
#endif
  }
  T* ptr_ = nullptr;
  std::shared_ptr<LifeToken> token_;
};

// True when p is non-null and its target is not destroyed ("a live object" of the game rules).
template <class T>
bool IsLive(const Ref<T>& r) {
  return static_cast<bool>(r);
}

}  // namespace kw
