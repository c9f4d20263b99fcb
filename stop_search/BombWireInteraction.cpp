/*
 * Turns a press into a cut and reports it through two class-wide events. Each wire keeps its own
 * cut flag, while the cut count and the expected wire are shared through BombController, so one
 * cut changes what the next press on another wire is compared with.
 */
#include "stop_search/BombWireInteraction.h"

#include <string>

#include "engine_api/Animation.h"
#include "engine_api/Debug.h"
#include "engine_api/Effects.h"
#include "engine_api/GameObject.h"
#include "presentation/OutlineBlinker.h"

void BombWireInteraction::GetCurrentWire() {
  const int cuts = BombController::numOfCutWires();
  // After the third cut the count is 3, no wire is left to expect, and the old value stays.
  if (cuts >= 0 && cuts <= 2)
    if (BombController* bomb = BombController::Instance())
      BombController::currentToBeCutWire() = static_cast<int>(BombController::WireAt(bomb->bombWireOder, cuts));
  kw::Debug::Log("currentToBeCutWire = " + std::to_string(BombController::currentToBeCutWire()));
}

void BombWireInteraction::Start() { GetCurrentWire(); }

bool& BombWireInteraction::CutFlag() {
  switch (wireColor) {
    case WireColor::yellow: return yellowCut;
    case WireColor::green: return greenCut;
    default: return purpleCut;
  }
}

void BombWireInteraction::OnPointerDown(const kw::PointerEventData&) {
  if (once) return;
  if (BombController* bomb = BombController::Instance(); bomb && bomb->exploded()) return;
  const int colour = static_cast<int>(wireColor);
  if (colour < 0 || colour > 2) {
    once = true;
    return;
  }
  // Unlike once, which clears when the pointer leaves, this flag stays set.
  if (CutFlag()) return;
  static const char* kNames[3] = {"Purple", "Yellow", "Green"};
  if (auto* anim = GetComponent<kw::Animation>()) anim->Play(std::string("BombWireCutAnim") + kNames[colour]);
  if (auto* blinker = GetComponent<OutlineBlinker>()) blinker->StopOutline();
  if (auto* outline = GetComponent<kw::Outline>()) world().Destroy(outline);
  if (BombController::currentToBeCutWire() == colour) {
    onCorrectWireCut().Invoke();
    kw::Debug::Log(std::string("Right ") + kNames[colour]);
  } else {
    onWrongWireCut().Invoke();
  }
  CutFlag() = true;
  // Must follow the event, whose listener takes a count of 2 for the final cut, and precede
  // GetCurrentWire, which picks the next wire from the new count.
  ++BombController::numOfCutWires();
  GetCurrentWire();
  once = true;
}

void BombWireInteraction::OnPointerExit(const kw::PointerEventData&) { once = false; }
