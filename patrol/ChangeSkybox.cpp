#include "patrol/ChangeSkybox.h"

#include "engine_api/Render.h"
#include "patrol/EnvironmentManager.h"

void ChangeSkybox::Start() {
  auto& render = kw::RenderSettings::Get();
  auto* env = EnvironmentManager::Instance();
  switch (skyboxRequired) {
    case SkyboxRequired::desert:
      if (env) render.skybox = env->skyBoxDesert;
      break;
    case SkyboxRequired::cityNight:
      if (env) render.skybox = env->skyBoxCityNight;
      break;
    case SkyboxRequired::cityDay:
      if (env) render.skybox = env->skyBoxCityDay;
      break;
  }
  if (env) env->changeEnv(static_cast<int>(skyboxRequired));
  render.fogColor = fogColor;
  render.fogStartDistance = static_cast<float>(fogStart);
  render.fogEndDistance = static_cast<float>(fogEnd);
}
