#pragma once
// The maker's native library: an initializer object reached by method name, and a preference
// class with its own tiny storage (not the game's key-value store).
#include <cstdint>
#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace kw {

using NativeArg = std::variant<std::string, std::int64_t>;

class NativeInitializer {
 public:
  virtual ~NativeInitializer() = default;
  virtual void Call(const std::string& method, const std::vector<NativeArg>& args) = 0;
};

class NativeBridge {
 public:
  virtual ~NativeBridge() = default;
  // The current activity of the app, as a handle the native side understands.
  virtual std::string CurrentActivity() = 0;
  // The static "getInstance" of the initializer class; null when the library is missing.
  virtual std::shared_ptr<NativeInitializer> GetInitializer(const std::string& className,
                                                            const std::string& activity) = 0;
  // The native preference class.
  virtual int PrefGetInt(const std::string& key, int defaultValue) = 0;
  virtual void PrefSetInt(const std::string& key, int value) = 0;
  virtual void PrefSave() = 0;
};

}  // namespace kw
