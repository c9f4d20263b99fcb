#include "patrol_hud/PlateBesideCar.h"

#include <algorithm>

#include "engine_api/Application.h"
#include "engine_api/Camera.h"
#include "engine_api/GameObject.h"
#include "engine_api/UI.h"
#include "patrol/NoPlateRef.h"
#include "patrol/ScanManager.h"
#include "patrol/TrafficAIManager.h"

void PlateBesideCar::LateUpdate() {
  NoPlateRef* plate = NoPlateRef::Instance();
  ScanManager* scan = ScanManager::Instance();
  kw::Camera* camera = kw::Camera::main();
  kw::Canvas* canvas = GetComponent<kw::Canvas>();
  if (!plate || !plate->NoPlateParent || !scan || !scan->_targetAiManager || !camera || !canvas) return;
  kw::Transform& panel = plate->NoPlateParent->transform();
  if (panel.localScale().x <= 0.0f) return;  // hidden

  // The car's outline on screen: the corners of a box around a car, in canvas units (y up).
  const kw::Transform& car = scan->_targetAiManager->transform();
  const float sf = canvas->ScaleFactor();
  const float screenH = static_cast<float>(kw::Screen::height());
  kw::Vec2 lo(1e9f), hi(-1e9f);
  bool seen = false;
  for (float x : {-1.1f, 1.1f})
    for (float y : {0.0f, 1.7f})
      for (float z : {-2.6f, 2.6f}) {
        const kw::Vec3 s = camera->WorldToScreenPoint(car.TransformPoint({x, y, z}));
        if (s.z <= 0.0f) continue;
        const kw::Vec2 u(s.x / sf, (screenH - s.y) / sf);
        lo = glm::min(lo, u);
        hi = glm::max(hi, u);
        seen = true;
      }
  if (!seen) return;

  auto& rect = kw::RectTransform::Ensure(*plate->NoPlateParent);
  const kw::Vec2 size = rect.sizeDelta * kw::Vec2(panel.localScale().x, panel.localScale().y);
  const kw::Vec2 canvasSize = canvas->CanvasSize();
  float centreY = hi.y + gap + size.y * 0.5f;
  if (centreY + size.y * 0.5f > canvasSize.y - topMargin) centreY = lo.y - gap - size.y * 0.5f;
  const float half = size.x * 0.5f + 20.0f;
  const float centreX = std::clamp((lo.x + hi.x) * 0.5f, half, std::max(half, canvasSize.x - half));
  // The anchor carries the placement; the scan's anchored offset is added to it.
  const kw::Vec2 anchor((centreX - rect.anchoredPosition.x) / canvasSize.x,
                        (centreY - rect.anchoredPosition.y) / canvasSize.y);
  rect.anchorMin = rect.anchorMax = anchor;
}
