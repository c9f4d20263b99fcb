/*
 * Decides whether an item can become the chosen one and takes the cash for it. Choosing is a fixed
 * chain: the index is checked against the count, then comes ownership or purchase, then the
 * button's display and the stored choice, and a step that fails keeps the later ones from running.
 * The Stored functions read a saved choice back with the same range test.
 */
#include "patrol_hud/GarageRules.h"

#include "engine_api/Debug.h"
#include "engine_api/PlayerPrefs.h"
#include "frame/PrefsManager.h"
#include "frame/StaticVariables.h"
#include "patrol_hud/CarSelectBttn.h"
#include "patrol_hud/UIController.h"

namespace {
bool Owned(const std::string& prefix, int x) {
  return kw::PlayerPrefs::GetInt(PrefsManager::IndexedKey(prefix, x)) == 1;
}
bool Buy(const std::string& prefix, int x, int cost, const std::string& what) {
  // Cash equal to the cost is enough: 500 against 500 buys and leaves 0, while 499 is refused with
  // nothing changed.
  if (PrefsManager::GetCash() < cost) {
    kw::Debug::Log(what + " cannot be Unlocked");
    return false;
  }
  kw::Debug::Log(what + " is Unlocked now");
  kw::PlayerPrefs::SetInt(PrefsManager::IndexedKey(prefix, x), 1);
  PrefsManager::SetCash(PrefsManager::GetCash() - cost);
  if (UIController* ui = UIController::Instance()) ui->UpdateCash();
  return true;
}
}  // namespace

bool GarageRules::CheckCarPrice(int x, int cost) {
  // Car 4, for example, has its cost set to 0, so Buy grants it to a player with no cash and still
  // records it as owned.
  if (x != 0 && x != 1 && x != 2 && x != 3 && x != 5) cost = 0;
  if (Owned("Car", x)) {
    kw::Debug::Log("Player was Unlocked");
    return true;
  }
  return Buy("Car", x, cost, "Player");
}

bool GarageRules::CheckLightPrice(int x, int cost) {
  if (Owned("Light", x)) {
    kw::Debug::Log("Light was Unlocked");
    return true;
  }
  if (x < 0 || x > 3) cost = 0;
  return Buy("Light", x, cost, "Light");
}

namespace {
// The bought or owned item x becomes the chosen one: its button sparkles and shows it selected.
bool Chosen(int x, const std::string& key, const std::vector<kw::Ref<CarSelectBttn>>& buttons) {
  // Only the upper bound is tested, since InRange has already refused a negative x. A missing
  // button skips the display, but the choice is still stored.
  if (x < static_cast<int>(buttons.size()) && buttons[x]) {
    if (buttons[x]->particles) buttons[x]->particles->SetActive(true);
    buttons[x]->CheckButtonSprites();
  }
  kw::PlayerPrefs::SetInt(key, x);
  return true;
}
bool InRange(int x, int count, const char* what, const char* where) {
  if (x >= 0 && x < count) return true;
  kw::Debug::LogWarning(std::string(what) + " " + std::to_string(x) + " is not " + where);
  return false;
}
}  // namespace

bool GarageRules::ChooseCar(int x, int count, int cost, const std::vector<kw::Ref<CarSelectBttn>>& buttons) {
  // The range test must come first, or cash could be spent on an item the garage does not have.
  return InRange(x, count, "Car", "in the garage") && CheckCarPrice(x, cost) &&
         Chosen(x, StaticVariables::playerIndex, buttons);
}

bool GarageRules::ChooseSiren(int x, int count, int cost, const std::vector<kw::Ref<CarSelectBttn>>& buttons) {
  return InRange(x, count, "Siren", "on this car") && CheckLightPrice(x, cost) &&
         Chosen(x, StaticVariables::playerSirenIndex, buttons);
}

namespace {
int Stored(const std::string& key, int count, const char* what, const char* where) {
  const int stored = kw::PlayerPrefs::HasKey(key) ? kw::PlayerPrefs::GetInt(key) : 0;
  if (stored >= 0 && stored < count) return stored;
  kw::Debug::LogWarning(std::string("Stored ") + what + " " + std::to_string(stored) + " is not " + where +
                        "; using " + what + " 0");
  // The saved value is left as it is. A count of 0 also gives 0, so the result does not prove that
  // item 0 exists.
  return 0;
}
}  // namespace

int GarageRules::StoredCar(int count) { return Stored(StaticVariables::playerIndex, count, "car", "in the garage"); }
int GarageRules::StoredSiren(int count) { return Stored(StaticVariables::playerSirenIndex, count, "siren", "on this car"); }
