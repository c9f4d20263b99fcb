/*
 * Keeps one handler per world in its Statics; a later Install replaces the earlier handler, and
 * installing an empty function makes the offer do nothing again.
 */
#include "frame/AppOpenAdOffer.h"

#include "engine_api/World.h"

namespace {
struct OfferSlot {
  std::function<void()> handler;
};
OfferSlot& Slot() { return kw::World::Current().Statics<OfferSlot>(); }
}  // namespace

void AppOpenAdOffer::Install(std::function<void()> showAdIfReady) {
  Slot().handler = std::move(showAdIfReady);
}

bool AppOpenAdOffer::IsInstalled() { return static_cast<bool>(Slot().handler); }

void AppOpenAdOffer::ShowAdIfReady() {
  if (auto& h = Slot().handler) h();
}
