/*
 * Each late update looks up the locked car afresh, has CarOnCanvas project it onto the canvas and
 * sets the four brackets round the result. Without an active target car, a panel that calls for
 * the frame, or a box in front of the camera, the frame is hidden and the last placement is kept
 * unused.
 */
#include "patrol_hud/LockReticle.h"

#include <algorithm>

#include "engine_api/Camera.h"
#include "engine_api/FieldSink.h"
#include "engine_api/GameObject.h"
#include "engine_api/UI.h"
#include "patrol/NoPlateRef.h"
#include "patrol/ScanManager.h"
#include "patrol/TrafficAIManager.h"
#include "patrol_hud/CarOnCanvas.h"
#include "patrol_hud/UIController.h"

void LockReticle::Show(bool on) {
  // LateUpdate comes through here each frame, so SetActive is called just for corners whose state
  // differs.
  for (auto& c : corners)
    if (c && c->activeSelf() != on) c->SetActive(on);
  shown_ = on;
}

void LockReticle::LateUpdate() {
  ScanManager* scan = ScanManager::Instance();
  NoPlateRef* plate = NoPlateRef::Instance();
  UIController* ui = UIController::Instance();
  kw::Camera* camera = kw::Camera::main();
  kw::Canvas* canvas = GetComponentInParent<kw::Canvas>();
  TrafficAIManager* car = scan ? scan->_targetAiManager.Get() : nullptr;
  // The scan runs while the plate panel is up; its card follows on the HUD.
  const bool reading = plate && plate->NoPlateParent && plate->NoPlateParent->transform().localScale().x > 0.0f;
  const bool carded = ui && ui->onScanPanel && ui->onScanPanel->activeInHierarchy();
  std::optional<CanvasBox> box;
  if (car && car->gameObject().activeInHierarchy() && (reading || carded) && camera && canvas)
    box = CarOnCanvas(car->transform(), *camera, *canvas);
  if (!box) {
    Show(false);
    return;
  }
  green_ = carded;
  // A far car is a few pixels tall: the frame keeps a size the eye finds, centred on it.
  const kw::Vec2 centre = (box->lo + box->hi) * 0.5f;
  // The minimum applies after the padding. A box 60 by 40 gives max(30 + 16, 70) and max(20 + 16,
  // 70), so the frame is 140 by 140 with arms of 140 * 0.3 = 42; a side of 432 would give 129.6,
  // cut to 80.
  const kw::Vec2 half = glm::max((box->hi - box->lo) * 0.5f + kw::Vec2(padding), kw::Vec2(minHalf));
  const kw::Vec2 lo = centre - half, hi = centre + half;
  lo_[0] = lo.x, lo_[1] = lo.y, hi_[0] = hi.x, hi_[1] = hi.y;
  const kw::Vec2 size = hi - lo;
  const float armX = std::min(armMax, size.x * armShare), armY = std::min(armMax, size.y * armShare);
  for (int i = 0; i < 4; ++i) {
    const bool left = i % 2 == 0, low = i < 2;
    const float sx = left ? 1.0f : -1.0f, sy = low ? 1.0f : -1.0f;  // towards the car's middle
    if (auto* c = corners[i].Get()) kw::RectTransform::Ensure(*c).anchoredPosition = {left ? lo.x : hi.x, low ? lo.y : hi.y};
    if (auto* a = across[i].Get()) {
      // Shifted by half the bar's length and thickness towards the middle, so that with a centred
      // pivot its outer end meets the corner.
      a->anchoredPosition = {sx * armX * 0.5f, sy * thickness * 0.5f};
      a->sizeDelta = {armX, thickness};
    }
    if (auto* a = along[i].Get()) {
      a->anchoredPosition = {sx * thickness * 0.5f, sy * armY * 0.5f};
      a->sizeDelta = {thickness, armY};
    }
  }
  for (auto& bar : bars)
    if (bar) bar->color = green_ ? scanned : scanning;
  // Comes last, so brackets that reappear are already placed and coloured.
  Show(true);
}

void LockReticle::ShowFields(kw::FieldSink& f) const {
  f("shown", shown_);
  f("green", green_);
  f("framed", kw::Vec3(lo_[0], lo_[1], 0));
  f("framedTop", kw::Vec3(hi_[0], hi_[1], 0));
}
