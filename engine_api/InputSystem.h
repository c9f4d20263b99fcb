#pragma once
// The per-world input layer behind Input: the injected changes and the frame's sample.
#include <memory>

#include "engine_api/World.h"

namespace kw {

// The per-world input layer (engine side): queue of injected changes, the sampled frame state,
// the axes.
class InputSystem : public Subsystem {
 public:
  InputSystem();
  ~InputSystem() override;
  static InputSystem& Of(World& world);  // installs itself on first use

  void OnInput() override;
  void OnSceneUnloaded() override;

  // The queue and the sample (engine/input/InputImpl.h).
  struct Impl;

 private:
  friend struct EngineAccess;
  std::unique_ptr<Impl> impl_;
};

}  // namespace kw
