/*
 * Sets the global fog switch once, at start; later changes to isUseFog have no effect.
 */
#include "patrol/FogStateController.h"

#include "engine_api/Render.h"
#include "presentation/QualityCheck.h"

void FogStateController::Start() { kw::RenderSettings::Get().fog = QualityCheck::useFog() && isUseFog; }
