#include "player/loadouts/loadout_controller.h"

namespace Ostrel {

std::unique_ptr<LoadoutController> LoadoutController::Load() {
  auto controller = SaveFile(loadoutSavePath).LoadOrMakeNew<LoadoutController>();
  if (controller->loadouts.size() < kLoadoutCount) {
    controller->loadouts.resize(kLoadoutCount, Loadout::EmptyLoadout());
    controller->Save();
  }
  return controller;
}

void LoadoutController::Save() { SaveFile(loadoutSavePath).Save(*this); }

void LoadoutController::DeleteLocalFiles() { SaveFile(loadoutSavePath).Delete(); }

Loadout& LoadoutController::GetActiveLoadout() {
  const int inRange = std::max(std::min(activeLoadout, static_cast<int>(loadouts.size()) - 1), 0);
  if (inRange != activeLoadout) Exchange::Make([&] { activeLoadout = inRange; });
  return loadouts.at(activeLoadout);
}

bool LoadoutController::IsItemEquippedInAnyLoadout(const InventoryItem& item) const {
  return std::ranges::any_of(loadouts, [&](const Loadout& loadout) { return loadout.IsItemEquipped(item); });
}

}  // namespace Ostrel
