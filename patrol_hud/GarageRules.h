#pragma once
// The purchase rules and the tab switch that both garages share (the patrol garage and the
// speed-scan garage): they own the same cars and sirens, so they must charge and log alike.
#include <string>
#include <vector>

#include "engine_api/Object.h"

class CarSelectBttn;

class GarageRules {
 public:
  // Ownership test and purchase of car x at `price` (charged only at cars 0, 1, 2, 3 and 5).
  static bool CheckCarPrice(int x, int price);
  // Ownership test and purchase of siren x at `price` (charged only at sirens 0 to 3).
  static bool CheckLightPrice(int x, int price);

  // What a garage's car and siren buttons do before the garage shows the choice: item x of
  // `count` (the garage's cars, or the sirens of the car in use) is refused with a warning when
  // it is not there, and bought at `price` when not owned (refused when the cash is short); then
  // its button sparkles and shows it owned and selected, and the choice is stored
  // ("PlayerIndex" / "PlayerSirenIndex"). True when x is now the chosen item.
  static bool ChooseCar(int x, int count, int price, const std::vector<kw::Ref<CarSelectBttn>>& buttons);
  static bool ChooseSiren(int x, int count, int price, const std::vector<kw::Ref<CarSelectBttn>>& buttons);

  // The stored car ("PlayerIndex") and siren ("PlayerSirenIndex") when they are among the
  // garage's `count` items; otherwise (a damaged or older save) item 0, with a warning.
  static int StoredCar(int count);
  static int StoredSiren(int count);

  // Opens the car tab or the siren tab of a garage with the two tabs' usual fields.
  template <class Garage>
  static void ShowTab(Garage& g, bool carTab) {
    if (g.carSelectionGO) g.carSelectionGO->SetActive(carTab);
    if (g.sirenSelectionGO) g.sirenSelectionGO->SetActive(!carTab);
    if (g.carSelBttn) g.carSelBttn->sprite = carTab ? g.selectedBGButton : g.unselectedBGButton;
    if (g.sirenSelBttn) g.sirenSelBttn->sprite = carTab ? g.unselectedBGButton : g.selectedBGButton;
    if (g.carIcon) g.carIcon->sprite = carTab ? g.selectedCarIcon : g.unselectedCarIcon;
    if (g.sirenIcon) g.sirenIcon->sprite = carTab ? g.unselectedSirenIcon : g.selectedSirenIcon;
  }
};

// The last locked button a garage's buttons pressed, kept for the whole run: one set per garage
// (`Owner`), read by the rewards that come back to that garage.
template <class Owner>
struct GarageStatics {
  int pressedCarBttnIndex = 0;
  int pressedLightBttnIndex = 0;
  int price = 0;
};
