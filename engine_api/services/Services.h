#pragma once
// The outside services of the game, each behind its own interface in this folder, implemented
// locally in platform/. A null pointer means the service is absent (tests, a stripped build), and
// game code tests before use.
#include <memory>

namespace kw {

class Services {
 public:
  // Filled by the services work: one shared_ptr per interface (ads, consent, analytics, remote
  // configuration, review, native bridge, toast, device, reachability).
};

}  // namespace kw
