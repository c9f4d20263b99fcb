#pragma once
// Small platform facts and calls: internet reachability, memory size, the native toast.
#include <string>

namespace kw {

enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork,
                                 ReachableViaLocalAreaNetwork };

class Reachability {
 public:
  virtual ~Reachability() = default;
  virtual NetworkReachability internetReachability() const = 0;
};

class DeviceInfo {
 public:
  virtual ~DeviceInfo() = default;
  virtual int systemMemorySizeMb() const = 0;
};

class ToastService {
 public:
  virtual ~ToastService() = default;
  virtual void ShowShort(const std::string& text) = 0;
};

}  // namespace kw
