// The player's three loadouts, and which of them goes into battle.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "player/loadouts/loadout.h"
#include "player/save/save_file.h"

namespace Ostrel {

class LoadoutController {
 public:
  static constexpr std::string_view loadoutSavePath = "/loadout.save";
  static constexpr int kLoadoutCount = 3;

  // The result has at least kLoadoutCount loadouts, whatever the file holds.
  static std::unique_ptr<LoadoutController> Load();
  void Save();
  static void DeleteLocalFiles();

  // Brings `activeLoadout` into range first, in an exchange of its own.
  Loadout& GetActiveLoadout();
  bool IsItemEquippedInAnyLoadout(const InventoryItem& item) const;

  std::string gameVersion{kVersionNotSet};
  int activeLoadout = 0;
  std::vector<Loadout> loadouts;
};

}  // namespace Ostrel
