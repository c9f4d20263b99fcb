#pragma once
// The radar's four-cornered reticle: a narrow yellow cross where the ray hits, widening into a
// green frame around a car while it is scanned, and the plate marker at the hit point.
#include <string>

#include "engine_api/FieldSink.h"
#include "engine_api/Coroutine.h"
#include "engine_api/GameObject.h"
#include "engine_api/Math.h"
#include "engine_api/Object.h"
#include "engine_api/Render.h"
#include "frame/SceneSingleton.h"

class RaycastManager : public SceneSingleton<RaycastManager> {
 public:
  kw::Ref<kw::LineRenderer> lineRenderer1, lineRenderer2, lineRenderer3, lineRenderer4;
  kw::Ref<kw::GameObject> _LSprite1, _LSprite2, _LSprite3, _LSprite4;
  std::string yellowMat = "RadarYellow";
  std::string greenMat = "RadarGreen";
  kw::Vec3 offset1{0, 0, 0}, offset2{0, 0, 0}, offset3{0, 0, 0}, offset4{0, 0, 0};
  kw::Vec3 currentoffset1{0, 0, 0}, currentoffset2{0, 0, 0}, currentoffset3{0, 0, 0}, currentoffset4{0, 0, 0};
  kw::Vec3 targetOffset1{0, 0, 0}, targetOffset2{0, 0, 0}, targetOffset3{0, 0, 0}, targetOffset4{0, 0, 0};
  float elapsedTime = 0.0f;
  kw::Ref<kw::GameObject> noPlate;
  kw::Ref<kw::GameObject> noPlateHUD;
  kw::Ref<kw::GameObject> targetGO;

  // "hitPoint" is the last ray hit; "reticleScreen" the plate marker's point on screen (x, y in
  // pixels from the top left, z the distance in front of the camera).
  void ShowFields(kw::FieldSink& f) const override;

  void OnEnable() override;

  void GameStart();
  void GetHitPoint(const kw::Vec3& hitPoint);
  void LerpRaysDuringScan();
  void LerpAfterScanComplete();
  void TurnLinesToGreenColor();
  void TurnLinesToYellowColor();
  void EnableRayElements();
  void DisableRayElements();
  void SetNumPlatePos();

 private:
  kw::Coroutine Transition(bool state, bool wide);
  void SetLine(kw::LineRenderer* line, const kw::Vec3& from, const kw::Vec3& to);
  kw::CoroutineHandle transition_;
  kw::Vec3 lastHit_{0, 0, 0};
};
