/*
 * Update smooths the frame time and OnGUI derives both figures of the label from that one value.
 * Each frame moves it a tenth of the way towards the newest time, so a single slow frame shows
 * only faintly.
 */
#include "presentation/fpsDisplay.h"

#include <string>

#include "engine_api/Application.h"
#include "engine_api/GUI.h"
#include "engine_api/Math.h"
#include "engine_api/Time.h"

// Unscaled: during a pause the scaled frame time is zero and the rate would be infinite.
void fpsDisplay::Update() { deltaTime += (kw::Time::unscaledDeltaTime() - deltaTime) * 0.1f; }

void fpsDisplay::OnGUI() {
  const int w = kw::Screen::width();
  const int h = kw::Screen::height();
  kw::GUIStyle style;
  // Whole-number arithmetic gives a twentieth of the screen height: 54 for a height of 1080.
  style.fontSize = h * 2 / 40;
  style.color = kw::Color::White();
  style.alignment = kw::TextAnchor::MiddleLeft;
  // Until a frame time has been recorded the rate reads 0, which avoids a division by zero.
  const float fps = deltaTime > 0.0f ? 1.0f / deltaTime : 0.0f;
  const std::string text =
      kw::FormatFixed(deltaTime * 1000.0f, 1) + " ms (" + kw::FormatFixed(fps, 0) + " fps)";
  kw::GUI::Label({XPosition, YPosition, static_cast<float>(w), static_cast<float>(h * 2 / 100)},
                 text, style);
}
