/*
 * Applies the level's chosen look once, at start. The sky and ambient light come from
 * EnvironmentManager, which is then told to switch on the matching environment, while the fog
 * comes from this component's own fields.
 */
#include "patrol/ChangeSkybox.h"

#include "engine_api/Render.h"
#include "patrol/EnvironmentManager.h"

void ChangeSkybox::Start() {
  auto& render = kw::RenderSettings::Get();
  auto* env = EnvironmentManager::Instance();
  const EnvironmentManager::Sky* sky = nullptr;
  switch (skyboxRequired) {
    case SkyboxRequired::desert:
      if (env) {
        render.skybox = env->skyBoxDesert;
        sky = &env->desertSky;
      }
      break;
    case SkyboxRequired::cityNight:
      if (env) {
        render.skybox = env->skyBoxCityNight;
        sky = &env->cityNightSky;
      }
      break;
    case SkyboxRequired::cityDay:
      if (env) {
        render.skybox = env->skyBoxCityDay;
        sky = &env->cityDaySky;
      }
      break;
  }
  // Without an environment manager the sky and ambient light keep their earlier values, but the
  // fog below is still set.
  if (sky) {
    render.skyTop = sky->top;
    render.skyBottom = sky->bottom;
    render.ambient = sky->ambient;
  }
  if (env) env->changeEnv(static_cast<int>(skyboxRequired));
  render.fogColor = fogColor;
  render.fogStartDistance = static_cast<float>(fogStart);
  render.fogEndDistance = static_cast<float>(fogEnd);
}
