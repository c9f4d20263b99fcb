#pragma once
// The component that plays an object's state machine (the officer walking, then idle).
#include <string>
#include <string_view>

#include "engine_api/AnimatorController.h"
#include "engine_api/ClipPlayback.h"
#include "engine_api/Component.h"
#include "engine_api/FieldSink.h"

namespace kw {

// Plays named states. Each time its object becomes active it starts its default state from the
// beginning. Disabling freezes it where it is; enabling resumes.
class Animator : public Component {
 public:
  float speed = 1.0f;
  bool unscaledTime = false;  // advance in real time (pause screens)
  // The skeleton mapping the figure's clips drive ("" = the figure's own). Our figures share one
  // skeleton, so the window draws every avatar alike; the field is kept so a figure can be given
  // another mapping and get its own back.
  std::string avatar;

  void SetController(ControllerPtr controller);  // starts its default state, pose kept
  const ControllerPtr& controller() const { return controller_; }
  // Switches to the start of the state; a state that is already playing is not restarted. An
  // unknown state logs a warning and changes nothing.
  void Play(std::string_view state);
  // Starts the state from the beginning even when it is the current one.
  void Replay(std::string_view state);
  bool HasState(std::string_view state) const;
  const std::string& currentState() const { return current_; }
  void ShowFields(FieldSink& f) const override;
  float stateTime() const { return playback_.time; }
  float normalizedTime() const;
  bool isPlaying() const { return playback_.playing; }

  void OnEnable() override;
  void OnDisable() override;

  // Engine side: advance by dt seconds (already scaled or unscaled as configured).
  void Advance(float dt);

 private:
  void Enter(const AnimatorState& state);
  ControllerPtr controller_;
  std::string current_;
  float stateSpeed_ = 1.0f;
  ClipPlayback playback_;
  bool resumeOnEnable_ = false;  // disabled by its own switch: frozen, resumes
};

}  // namespace kw
