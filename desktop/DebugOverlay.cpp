/*
 * Averages the frame and drawing times it is fed and prints them with scene and renderer counts in
 * a box at the top left, and keeps averaging while hidden, so the figures are settled when the box
 * appears.
 */
#include "desktop/DebugOverlay.h"

#include <cstdio>

#include "desktop/FontBank.h"
#include "desktop/SceneRenderer.h"
#include "engine_api/SceneManager.h"
#include "engine_api/Time.h"
#include "engine_api/World.h"
#include "imgui.h"

namespace kw::desktop {

void DebugOverlay::AddFrame(double frameSeconds, double renderSeconds) {
  const double f = frameSeconds * 1000.0, r = renderSeconds * 1000.0;
  // The first frame seeds the averages; from zero they would take dozens of frames to climb.
  if (first_) {
    frameMs_ = f;
    renderMs_ = r;
    first_ = false;
    return;
  }
  // Each frame moves the average a tenth of the way: at 16 ms, one 36 ms frame shows as 18 ms.
  frameMs_ += (f - frameMs_) * 0.1;
  renderMs_ += (r - renderMs_) * 0.1;
}

void DebugOverlay::Draw(ImDrawList& list, World& world, const SceneRenderStats& scene) const {
  if (!visible) return;
  char text[512];
  std::snprintf(text, sizeof text,
                "%.2f ms (%.0f fps)  draw %.2f ms\n"
                "scene %d \"%s\"  objects %zu\n"
                "time scale %.2f\n"
                "meshes %d (culled %d)  draw calls %d  cameras %d",
                frameMs_, frameMs_ > 0 ? 1000.0 / frameMs_ : 0.0, renderMs_,
                SceneManager::GetActiveSceneBuildIndex(), SceneManager::GetActiveSceneName().c_str(),
                world.ObjectCount(), Time::timeScale(), scene.meshesDrawn, scene.meshesCulled,
                scene.drawCalls, scene.cameras);
  ImFont* font = fonts_.overlayFont();
  const float size = 15.0f;
  const ImVec2 ts = font->CalcTextSizeA(size, FLT_MAX, 0, text);
  list.AddRectFilled(ImVec2(6, 6), ImVec2(18 + ts.x, 18 + ts.y), IM_COL32(0, 0, 0, 160), 4);
  list.AddText(font, size, ImVec2(12, 12), IM_COL32(230, 255, 230, 255), text);
}

}  // namespace kw::desktop
