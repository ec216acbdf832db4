// The five records, each stamped with the round that last saved it, for the tests of saves that fail or are
// cut short.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "player/player_test.h"
#include "support/set_aside.h"

class SavedRoundsTest : public PlayerTest {
 protected:
  // The round of each record, by the name of its file.
  using Rounds = std::map<std::string, std::string>;

  static inline const std::vector<std::string> kAllFive = {"profile.save", "wallet.save", "inventory.save",
                                                           "loadout.save", "progression.save"};

  // Saves the records of those files, stamped with `round`, in one exchange.
  void SaveAs(const std::string& round, const std::vector<std::string>& files) {
    world().platform.appVersion = round;
    const Ostrel::Exchange exchange;
    for (const std::string& file : files) {
      if (file == "profile.save") profile().profileData->Save();
      if (file == "wallet.save") wallet().Save();
      if (file == "inventory.save") inventory().Save();
      if (file == "loadout.save") profile().loadouts->Save();
      if (file == "progression.save") profile().progression->Save();
    }
  }

  // As this world's start loaded them.
  static Rounds LoadedRounds() {
    using namespace Ostrel;
    return {
        {"profile.save", profile().profileData->gameVersion},
        {"wallet.save", wallet().gameVersion},
        {"inventory.save",
         SaveFile(PlayerInventory::inventorySavePath).Load<InventorySaveData>()->gameVersion},
        {"loadout.save", profile().loadouts->gameVersion},
        {"progression.save", profile().progression->gameVersion},
    };
  }

  Rounds LoadedAfterRestart() {
    Restart();
    return LoadedRounds();
  }

  std::vector<std::string> SetAside() const { return FilesSetAside(saveFolder()); }
};
