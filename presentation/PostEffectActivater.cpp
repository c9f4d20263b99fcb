/*
 * Reads the quality flag once, in Start, so QualityCheck must have run by then; a later change of
 * the flag adds nothing.
 */
#include "presentation/PostEffectActivater.h"

#include "engine_api/Effects.h"
#include "engine_api/GameObject.h"
#include "presentation/QualityCheck.h"

void PostEffectActivater::Start() {
  if (!QualityCheck::postEffectActive()) return;
  auto* effect = gameObject().AddComponent<kw::PostProcess>();
  effect->profile = postEffectProfile;
}
