#pragma once
// The fields a component shows to a tester, read-only, under the names the game gives them
// ("_Speed", "isGoodCar"). A class lists them next to its fields, one line each:
//
//   void ShowFields(kw::FieldSink& f) const override {
//     f("Carspeed", Carspeed);
//     f("_laneType", _laneType);
//   }
//
// Automation's `get` with {"component": class} lists them and {"field": name} reads one; nothing
// here can write a field, so a script still changes the game only as a player could. Enums read
// as their whole-number value; a Ref reads as whether it is live.
#include <string>
#include <type_traits>

#include "engine_api/Math.h"
#include "engine_api/Object.h"

namespace kw {

class FieldSink {
 public:
  virtual ~FieldSink() = default;
  virtual void Number(const char* name, double value) = 0;
  virtual void Flag(const char* name, bool value) = 0;
  virtual void Text(const char* name, const std::string& value) = 0;
  virtual void Vector(const char* name, const Vec3& value) = 0;

  void operator()(const char* name, bool v) { Flag(name, v); }
  void operator()(const char* name, int v) { Number(name, v); }
  void operator()(const char* name, long long v) { Number(name, static_cast<double>(v)); }
  void operator()(const char* name, float v) { Number(name, v); }
  void operator()(const char* name, double v) { Number(name, v); }
  void operator()(const char* name, const std::string& v) { Text(name, v); }
  void operator()(const char* name, const char* v) { Text(name, v ? v : ""); }
  void operator()(const char* name, const Vec3& v) { Vector(name, v); }
  template <class E, class = std::enable_if_t<std::is_enum_v<E>>>
  void operator()(const char* name, E v) {
    Number(name, static_cast<double>(static_cast<std::underlying_type_t<E>>(v)));
  }
  template <class T>
  void operator()(const char* name, const Ref<T>& v) {
    Flag(name, static_cast<bool>(v));
  }
};

}  // namespace kw
