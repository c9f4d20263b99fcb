#include "story/ChangeSkyboxStory.h"

#include "engine_api/Render.h"
#include "story/ReferenceManagerStory.h"

void ChangeSkyboxStory::Start() {
  auto& render = kw::RenderSettings::Get();
  if (auto* refs = ReferenceManagerStory::Instance()) {
    switch (skyboxRequired) {
      case SkyboxRequired::desert: render.skybox = refs->skyBoxDesert; break;
      case SkyboxRequired::cityNight: render.skybox = refs->skyBoxCityNight; break;
      case SkyboxRequired::cityDay: render.skybox = refs->skyBoxCityDay; break;
    }
  }
  render.fogColor = fogColor;
  render.fogStartDistance = static_cast<float>(fogStart);
  render.fogEndDistance = static_cast<float>(fogEnd);
}
