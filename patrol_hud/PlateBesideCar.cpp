#include "patrol_hud/PlateBesideCar.h"

#include <algorithm>

#include "engine_api/Camera.h"
#include "engine_api/GameObject.h"
#include "engine_api/UI.h"
#include "patrol/NoPlateRef.h"
#include "patrol/ScanManager.h"
#include "patrol/TrafficAIManager.h"
#include "patrol_hud/CarOnCanvas.h"
#include "patrol_hud/UIController.h"

void PlateBesideCar::LateUpdate() {
  NoPlateRef* plate = NoPlateRef::Instance();
  ScanManager* scan = ScanManager::Instance();
  kw::Camera* camera = kw::Camera::main();
  kw::Canvas* canvas = GetComponent<kw::Canvas>();
  if (!plate || !plate->NoPlateParent || !scan || !scan->_targetAiManager || !camera || !canvas) return;
  kw::Transform& panel = plate->NoPlateParent->transform();
  if (panel.localScale().x <= 0.0f) return;  // hidden
  // Once the scan card is up the plate has been read: the panel would only peek out from under
  // the card's top edge, so it goes until the next scan shows it again.
  if (UIController* ui = UIController::Instance(); ui && ui->onScanPanel && ui->onScanPanel->activeInHierarchy()) {
    panel.SetLocalScale(kw::Vec3(0));
    return;
  }

  const std::optional<CanvasBox> car = CarOnCanvas(scan->_targetAiManager->transform(), *camera, *canvas);
  if (!car) return;
  const kw::Vec2 lo = car->lo, hi = car->hi;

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
