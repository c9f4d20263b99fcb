#pragma once
// A frame-time overlay that lives for the whole run: the smoothed frame time in milliseconds
// and the frame rate, as a white label at the left edge of the screen.
#include "frame/PersistentSingleton.h"

class fpsDisplay : public PersistentSingleton<fpsDisplay> {
 public:
  float deltaTime = 0.0f;  // smoothed frame time, seconds
  float XPosition = 0.0f;
  float YPosition = 300.0f;

  void Update() override;
  void OnGUI() override;
};
