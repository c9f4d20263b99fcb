#pragma once
// The device's reachability (cut and restored by automation), memory size and native toast.
#include <string>
#include <vector>

#include "engine_api/services/DeviceServices.h"

namespace kwp {

class LocalReachability : public kw::Reachability {
 public:
  explicit LocalReachability(bool online) : online_(online) {}
  kw::NetworkReachability internetReachability() const override {
    return online_ ? kw::NetworkReachability::ReachableViaLocalAreaNetwork
                   : kw::NetworkReachability::NotReachable;
  }
  void SetOnline(bool online) { online_ = online; }
  bool online() const { return online_; }

 private:
  bool online_;
};

class LocalDeviceInfo : public kw::DeviceInfo {
 public:
  explicit LocalDeviceInfo(int memoryMb) : memoryMb_(memoryMb) {}
  int systemMemorySizeMb() const override { return memoryMb_; }

 private:
  int memoryMb_;
};

// Shows the toast through the engine's toast effect, which the window draws.
class LocalToast : public kw::ToastService {
 public:
  void ShowShort(const std::string& text) override;
};

}  // namespace kwp
