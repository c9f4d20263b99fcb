#pragma once
// One of the bomb's three wires: a press cuts it (its cut animation plays, its blinking outline
// goes) and tells the bomb whether it was the wire expected next. A cut wire, or any wire after
// the blast, ignores presses.
#include "engine_api/Component.h"
#include "engine_api/Event.h"
#include "engine_api/World.h"
#include "stop_search/BombController.h"

class BombWireInteraction : public kw::Component {
 public:
  bool once = false;
  bool greenCut = false, yellowCut = false, purpleCut = false;
  WireColor wireColor = WireColor::purple;

  static kw::Event<>& onCorrectWireCut() { return Events().correct; }
  static kw::Event<>& onWrongWireCut() { return Events().wrong; }

  // Recomputes the class-wide expected wire from the cut count.
  static void GetCurrentWire();

  void Start() override;
  bool ReceivesPointerEvents() const override { return true; }
  void OnPointerDown(const kw::PointerEventData& e) override;
  void OnPointerExit(const kw::PointerEventData& e) override;

 private:
  struct EventSet {
    kw::Event<> correct, wrong;
  };
  static EventSet& Events() { return kw::World::Current().Statics<EventSet>(); }
  bool& CutFlag();
};
