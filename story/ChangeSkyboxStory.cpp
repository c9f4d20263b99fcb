/*
 * Copies the chosen look's sky into the global render settings once at start, then the component's
 * own fog values.
 */
#include "story/ChangeSkyboxStory.h"

#include "engine_api/Render.h"
#include "story/ReferenceManagerStory.h"

void ChangeSkyboxStory::Start() {
  auto& render = kw::RenderSettings::Get();
  if (auto* refs = ReferenceManagerStory::Instance()) {
    const SkyMaterial* sky = nullptr;
    switch (skyboxRequired) {
      case SkyboxRequired::desert: sky = &refs->skyBoxDesert; break;
      case SkyboxRequired::cityNight: sky = &refs->skyBoxCityNight; break;
      case SkyboxRequired::cityDay: sky = &refs->skyBoxCityDay; break;
    }
    // With no reference manager or an unlisted look the previous sky stays, while the fog below is
    // still applied.
    if (sky) {
      render.skybox = sky->name;
      render.skyTop = sky->top;
      render.skyBottom = sky->bottom;
    }
  }
  render.fogColor = fogColor;
  render.fogStartDistance = static_cast<float>(fogStart);
  render.fogEndDistance = static_cast<float>(fogEnd);
}
