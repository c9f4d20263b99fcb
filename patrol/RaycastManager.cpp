/*
 * Places four corner lines and marks around each hit point that RaycastMain reports, and animates
 * how far the corners stand from it. GetHitPoint reads offset1 to offset4 while the Transition
 * coroutine changes the same fields, so the reticle can move and change shape at the same time.
 * ScanManager asks for the wide shape when its scan meter starts and for the narrow one when the
 * scan is lost or acted on. One transition runs at a time, tracked by transition_.
 */
#include "patrol/RaycastManager.h"

#include "engine_api/Camera.h"
#include "engine_api/Debug.h"
#include "engine_api/Time.h"
#include "engine_api/Transform.h"
#include "engine_api/UI.h"
#include "patrol/CarIdentity.h"
#include "patrol/LevelScript.h"
#include "patrol/NoPlateRef.h"
#include "patrol/RaycastMain.h"
#include "patrol/ScanManager.h"
#include "patrol/TrafficAIManager.h"
#include "patrol_hud/UIManager.h"

namespace {
// Offsets from the hit point, in the same corner order in both tables: +x upper, -x upper, +x
// lower, -x lower. All wide corners have a positive y, so the wide frame stands above the hit
// point, while the narrow one is centred on it.
const kw::Vec3 kWide[4] = {{0.9f, 0.89f, 0}, {-0.96f, 0.91f, 0}, {0.9f, 0.22f, 0}, {-0.96f, 0.23f, 0}};
const kw::Vec3 kNarrow[4] = {{0.2f, 0.2f, 0}, {-0.2f, 0.2f, 0}, {0.2f, -0.2f, 0}, {-0.2f, -0.2f, 0}};
}  // namespace

void RaycastManager::OnEnable() {
  Listen(UIManager::GameStart(), [this] { GameStart(); });
  // Copied once on enabling; without a ScanManager at that moment noPlate keeps its value, and
  // GetHitPoint checks it for null.
  if (auto* scan = ScanManager::Instance()) noPlate = scan->NoPlate;
}

void RaycastManager::GameStart() {
  auto* level = LevelScript::Instance();
  // On a chase level the elements are not enabled here; RaycastMain::CarChaseEnd does it when the
  // chase is over.
  if (!level || !level->_isCarChaseLevel) EnableRayElements();
}

void RaycastManager::SetLine(kw::LineRenderer* line, const kw::Vec3& from, const kw::Vec3& to) {
  if (!line) return;
  line->start = from;
  line->end = to;
}

void RaycastManager::GetHitPoint(const kw::Vec3& h) {
  lastHit_ = h;
  // The corner lines start at the radar's ray origin. Without one they start at the hit point and
  // are only as long as their offsets.
  kw::Vec3 head = h;
  if (auto* radar = RaycastMain::Instance(); radar && radar->_RaycastMainOrigin)
    head = radar->_RaycastMainOrigin->transform().position();
  const kw::Vec3 offsets[4] = {offset1, offset2, offset3, offset4};
  kw::LineRenderer* lines[4] = {lineRenderer1.Get(), lineRenderer2.Get(), lineRenderer3.Get(), lineRenderer4.Get()};
  kw::GameObject* marks[4] = {_LSprite1.Get(), _LSprite2.Get(), _LSprite3.Get(), _LSprite4.Get()};
  for (int i = 0; i < 4; ++i) {
    SetLine(lines[i], head, h + offsets[i]);
    if (marks[i]) marks[i]->transform().SetPosition(h + offsets[i]);
  }
  if (noPlate) noPlate->transform().SetPosition(h);
}

void RaycastManager::LerpRaysDuringScan() {
  // The running transition is stopped first, because two of them would write the same offsets and
  // elapsedTime in turn.
  if (transition_) StopCoroutine(transition_);
  transition_ = StartCoroutine("Transition", Transition(true, true));
}

void RaycastManager::LerpAfterScanComplete() {
  if (transition_) StopCoroutine(transition_);
  transition_ = StartCoroutine("Transition", Transition(false, false));
  if (auto* plate = NoPlateRef::Instance(); plate && plate->NoPlateParent)
    plate->NoPlateParent->transform().SetLocalScale(kw::Vec3(0));
  kw::Debug::Log("set ray back");
}

kw::Coroutine RaycastManager::Transition(bool state, bool wide) {
  // The first flag picks plate and colour, the second the shape.
  if (state) {
    auto* plate = NoPlateRef::Instance();
    auto* scan = ScanManager::Instance();
    // caughtTrafficCar stores the new car before ScanMeter starts this transition, so the plate
    // text belongs to the car just locked.
    if (plate && scan && scan->_targetAiManager) {
      if (plate->NoPlateParent) {
        plate->NoPlateParent->transform().SetLocalScale(kw::Vec3(1.25f));
        kw::RectTransform::Ensure(*plate->NoPlateParent).anchoredPosition = kw::Vec2(0, 50);
      }
      if (plate->_NoPlateText) {
        if (auto* identity = scan->_targetAiManager->GetComponent<CarIdentity>())
          plate->_NoPlateText->text = identity->_NoPlate;
      }
    }
    TurnLinesToGreenColor();
  } else {
    TurnLinesToYellowColor();
  }
  // The glide starts from the present offsets, so a transition cut short is taken over from where
  // it stood, without a jump.
  currentoffset1 = offset1;
  currentoffset2 = offset2;
  currentoffset3 = offset3;
  currentoffset4 = offset4;
  const kw::Vec3* goal = wide ? kWide : kNarrow;
  targetOffset1 = goal[0];
  targetOffset2 = goal[1];
  targetOffset3 = goal[2];
  targetOffset4 = goal[3];
  elapsedTime = 0.0f;
  while (elapsedTime < 0.5f) {
    // Maps the 0.5 s to 0 to 1. At 0.25 s t is 0.5, so a corner going from x 0.2 to 0.9 stands at
    // 0.55.
    const float t = 2.0f * elapsedTime;
    offset1 = kw::Lerp(currentoffset1, targetOffset1, t);
    offset2 = kw::Lerp(currentoffset2, targetOffset2, t);
    offset3 = kw::Lerp(currentoffset3, targetOffset3, t);
    offset4 = kw::Lerp(currentoffset4, targetOffset4, t);
    elapsedTime += kw::Time::deltaTime();
    co_await kw::NextFrame{};
  }
  // The last pass of the loop has t below 1, so the exact goals are set here.
  offset1 = targetOffset1;
  offset2 = targetOffset2;
  offset3 = targetOffset3;
  offset4 = targetOffset4;
}

void RaycastManager::TurnLinesToGreenColor() {
  for (auto* line : {lineRenderer1.Get(), lineRenderer2.Get(), lineRenderer3.Get(), lineRenderer4.Get()})
    if (line) {
      line->material = greenMat;
      line->color = kw::Color::Green();
    }
  kw::Debug::Log("Color changed to green");
}

void RaycastManager::TurnLinesToYellowColor() {
  for (auto* line : {lineRenderer1.Get(), lineRenderer2.Get(), lineRenderer3.Get(), lineRenderer4.Get()})
    if (line) {
      line->material = yellowMat;
      line->color = kw::Color::Yellow();
    }
  kw::Debug::Log("Color changed to yellow");
}

void RaycastManager::EnableRayElements() {
  for (auto* line : {lineRenderer1.Get(), lineRenderer2.Get(), lineRenderer3.Get(), lineRenderer4.Get()})
    if (line) line->SetEnabled(true);
  for (auto* mark : {_LSprite1.Get(), _LSprite2.Get(), _LSprite3.Get(), _LSprite4.Get()})
    if (mark) mark->SetActive(true);
}

void RaycastManager::DisableRayElements() {
  for (auto* line : {lineRenderer1.Get(), lineRenderer2.Get(), lineRenderer3.Get(), lineRenderer4.Get()})
    if (line) line->SetEnabled(false);
  for (auto* mark : {_LSprite1.Get(), _LSprite2.Get(), _LSprite3.Get(), _LSprite4.Get()})
    if (mark) mark->SetActive(false);
}

void RaycastManager::SetNumPlatePos() {
  if (targetGO) {
    // Uses the hit stored by the last GetHitPoint call, which is the zero vector if the ray has
    // not hit anything yet.
    targetGO->transform().SetPosition(lastHit_);
    targetGO->SetActive(true);
  }
}

void RaycastManager::ShowFields(kw::FieldSink& f) const {
  f("hitPoint", lastHit_);
  f("targetGO", targetGO);
  if (kw::Camera* cam = kw::Camera::main()) {
    // Without a targetGO the last hit is projected instead, so the field is shown whenever there
    // is a main camera.
    const kw::Vec3 at = targetGO ? targetGO->transform().position() : lastHit_;
    f("reticleScreen", cam->WorldToScreenPoint(at));
  }
}
