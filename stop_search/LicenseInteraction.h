#pragma once
// A touchable item of a licence card (name, expiry date, ID, photo), recognised by its object's
// name. A press on it raises the matching class-wide event; the name and the date report on
// every new press, the ID and the photo once per component.
//
// The item's touch area is the image on the same object: while that image is switched off (or is
// no raycast target) the item takes no touch at all, as a switched-off collider would. The licence
// panel relies on this to keep the name and the date dead until the player has called the licence
// suspicious. An item without an image takes every touch.
#include "engine_api/Component.h"
#include "engine_api/Event.h"
#include "engine_api/World.h"

class LicenseInteraction : public kw::Component {
 public:
  bool once = false;       // a press was taken and the pointer has not left the item since
  bool onceSSID = false;   // the ID was reported
  bool onceSSPic = false;  // the photo was reported

  static kw::Event<>& onTouchedName() { return Events().name; }
  static kw::Event<>& onTouchedExpDate() { return Events().expDate; }
  static kw::Event<>& onTouchedCharacterImage() { return Events().characterImage; }
  static kw::Event<>& onTouchedID() { return Events().id; }

  bool ReceivesPointerEvents() const override;
  void OnPointerDown(const kw::PointerEventData& e) override;
  void OnPointerExit(const kw::PointerEventData& e) override;

 private:
  struct EventSet {
    kw::Event<> name, expDate, characterImage, id;
  };
  static EventSet& Events() { return kw::World::Current().Statics<EventSet>(); }
};
