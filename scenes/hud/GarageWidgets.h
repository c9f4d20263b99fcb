#pragma once
// The garage pieces both garages draw alike: an item button (picture, name, price tag, lock,
// "Select" mark, sparkle) carrying its CarSelectBttn, and the pair of tabs with their icons.
// Each garage binds its own click handlers.
#include <functional>
#include <string>

#include "engine_api/GameObject.h"
#include "engine_api/UI.h"
#include "engine_api/World.h"
#include "patrol_hud/CarSelectBttn.h"
#include "scenes/hud/HudContent.h"

// `bind` wires the button's click to the garage's handler (called with the button and its item).
CarSelectBttn* GarageItemButton(kw::World& world, kw::GameObject* parent, const std::string& name,
                                const GarageItemContent& item, ButtonType type, int index, float y,
                                const std::function<void(kw::Button&, CarSelectBttn&)>& bind);

struct GarageTabs {
  kw::Image* carTab = nullptr;
  kw::Image* sirenTab = nullptr;
  kw::Image* carIcon = nullptr;
  kw::Image* sirenIcon = nullptr;
};
GarageTabs BuildGarageTabs(kw::World& world, kw::GameObject* panel, std::function<void()> onCars,
                           std::function<void()> onSirens);

// The sprite names of the two tabs' states and of the item backgrounds, set on either garage.
template <class Garage>
void SetGarageLooks(Garage& garage, const GarageTabs& tabs) {
  garage.buttonSelectedBg = "GarageButtonSelected";
  garage.buttonUnSelectedBG = "GarageButton";
  // The open tab is a blue button with a tick, the other a dark one with a dot.
  garage.selectedBGButton = "TabOnBlueButton";
  garage.unselectedBGButton = "TabOffPanelButton";
  garage.selectedCarIcon = "CarIconOnCheck";
  garage.unselectedCarIcon = "CarIconOffDot";
  garage.selectedSirenIcon = "SirenIconOnCheck";
  garage.unselectedSirenIcon = "SirenIconOffDot";
  garage.carSelBttn = tabs.carTab;
  garage.sirenSelBttn = tabs.sirenTab;
  garage.carIcon = tabs.carIcon;
  garage.sirenIcon = tabs.sirenIcon;
}
