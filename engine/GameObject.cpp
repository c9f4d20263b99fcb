/*
 * Game objects own their components and report attachments and activation changes to the world's
 * lifecycle, which runs the callbacks. Whether an object is active in the scene is not stored but
 * found by walking up its parents, so a switch is compared before and after to see if anything
 * really changed. Messages go by method name to an object's components and, when broadcast, on
 * down through active children. Class names cut from compiler text serve lookup by name and the
 * fatal message for a dead reference.
 */
#include "engine_api/GameObject.h"

#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <typeindex>
#include <unordered_map>

#include "engine/WorldImpl.h"

namespace kw {

GameObject::GameObject(World& world, std::string name)
    : name(std::move(name)), world_(world), transform_(*this) {}

GameObject::~GameObject() { NoteNameForRefs(name); }

bool GameObject::activeInHierarchy() const {
  for (const Transform* t = &transform_; t; t = t->parent_)
    if (!t->gameObject().activeSelf_) return false;
  return true;
}

void GameObject::SetActive(bool on) {
  if (activeSelf_ == on) return;
  // Under an inactive parent both readings are false, so only the flag changes and no callback
  // runs; the parent's own activation picks this object up later.
  const bool was = activeInHierarchy();
  activeSelf_ = on;
  const bool now = activeInHierarchy();
  auto& life = Inside(world_).life;
  if (!was && now) {
    life.Activate(*this);
  } else if (was && !now) {
    life.Deactivate(*this);
  }
}

std::uint16_t ComponentTypeSlot(const std::type_info& type) {
  static std::mutex mutex;
  static std::unordered_map<std::type_index, std::uint16_t> slots;
  std::lock_guard lock(mutex);
  if (auto it = slots.find(type); it != slots.end()) return it->second;
  // Slots count from 1 because 0 means "no slot". Once the table is full, further types are not
  // stored and get 0 on each call.
  const std::size_t next = slots.size() + 1;
  const std::uint16_t slot = next < kComponentCastSlots ? static_cast<std::uint16_t>(next) : 0;
  if (slot != 0) slots.emplace(type, slot);
  return slot;
}

Component* GameObject::AttachComponent(std::unique_ptr<Component> c, const char* className,
                                       std::uint8_t phases) {
  Component* raw = c.get();
  raw->gameObject_ = this;
  raw->phases_ = phases;
  // Dereferencing makes typeid report the derived class rather than Component.
  raw->typeSlot_ = ComponentTypeSlot(typeid(*raw));
  raw->className_ = ClassNameOf(className);
  components_.push_back(std::move(c));
  ++Inside(world_).hierarchyEpoch;
  // This comes last because it may run Awake and OnEnable at once, and they must find the
  // component filled in and already listed.
  Inside(world_).life.Attached(*raw);
  return raw;
}

Component* GameObject::GetComponentByClassName(std::string_view className) const {
  for (auto& c : components_)
    if (!c->destroyMarked_ && c->className_ == className) return c.get();
  return nullptr;
}

bool GameObject::SendMessage(std::string_view method, const MessageArg& arg) {
  bool any = false;
  // By index: a handler may add components to this object.
  for (std::size_t i = 0; i < components_.size(); ++i) {
    // The component itself stays put if a handler's addition makes the vector reallocate.
    Component* c = components_[i].get();
    if (c->destroyMarked_) continue;
    // The call stands left of the "or" so that later components still get the message after one
    // has accepted it.
    any = c->ReceiveMessage(method, arg) || any;
  }
  return any;
}

void GameObject::BroadcastMessage(std::string_view method, const MessageArg& arg) {
  SendMessage(method, arg);
  for (std::size_t i = 0; i < transform_.children().size(); ++i) {
    GameObject& child = transform_.children()[i]->gameObject();
    // An inactive child is skipped with its whole subtree.
    if (child.activeInHierarchy()) child.BroadcastMessage(method, arg);
  }
}

void StopOnDeadRef(const char* typeName, const char* objectName) {
  std::string text = "Ref<" + ClassNameOf(typeName) + "> followed ";
  if (!objectName) {
    text += "while empty (it was never set)";
  } else {
    text += "after its object '" + std::string(objectName) + "' was destroyed";
  }
  std::fprintf(stderr, "kerbwatch: %s\n", text.c_str());
  std::fflush(stderr);
  std::abort();
}

// "[T = kw::Foo<a::B>]" is cut to "kw::Foo<a::B>", then to "Foo<a::B>", since a "::" inside angle
// brackets does not count. Null gives an empty name.
std::string ClassNameOf(const char* text) {
  std::string_view s(text ? text : "");
  // GCC: "... [with T = ns::Name]"; Clang: "... [T = ns::Name]".
  std::size_t at = s.find("T = ");
  if (at != std::string_view::npos) {
    s.remove_prefix(at + 4);
    std::size_t end = s.find_first_of(";]");
    if (end != std::string_view::npos) s = s.substr(0, end);
  }
  // Drop namespaces and enclosing classes outside template arguments.
  int depth = 0;
  std::size_t start = 0;
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (s[i] == '<') ++depth;
    else if (s[i] == '>') --depth;
    else if (depth == 0 && s[i] == ':' && i + 1 < s.size() && s[i + 1] == ':') start = i + 2;
  }
  s.remove_prefix(start);
  for (std::string_view prefix : {"class ", "struct "})
    if (s.substr(0, prefix.size()) == prefix) s.remove_prefix(prefix.size());
  return std::string(s);
}

}  // namespace kw
