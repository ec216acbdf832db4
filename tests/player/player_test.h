// The player's fixture: small sheets in place of the shipped ones, so that balancing breaks no test.
#pragma once

#include "player/profile/player_profile.h"
#include "support/analytics_up.h"
#include "support/world_test.h"

// The constructor only writes sheets; the profile and library load at the first accessor call. A
// test can therefore replace a sheet before that call, or later, ahead of a Restart.
class PlayerTest : public WorldTest {
 protected:
  PlayerTest() {
    // Row n belongs to level n: 100 experience opens level 2 and 250 opens level 3, the last one.
    WriteDataFile("Inventory/exp.csv", "Experience,gold\n100,0\n250,20\n500,30\n");
    WriteDataFile("Inventory/prices.csv", "ID,gold,materials,blueprints\nGun,100,0,5\nKit,50,2,0\n");
    WriteDataFile("Inventory/gear.csv",
                  "Base_Attack,HAT_Attack,HAT_UpgradePrice\n990,10,Kit\n,25,Lost\n,45,\n");
    WriteDataFile("Inventory/milestones.csv", "ID,description\nhot,Hot\n");
    WriteDataFile("Inventory/currencyInfo.csv", R"(ID,display_name,start_value,regen,regen_max
GOLD,Gold,200,0,0
STAMINA,Stamina,5,300,10
)");
    // A weapon's block starts with its identifier and goes on in rows with a blank first cell. The
    // blank and the x under range, and the unlisted milestone, are there on purpose.
    WriteDataFile("Inventory/weapons.csv", R"(weapon,enabled,unlock_level,stats,level1,level2,level3
Weapon.Gun,true,1,damage,10,12,15
,,,range,4,,x
,,,upgrade_price,Gun,Gun,
,,,milestones,,hot,unlisted
,,,,,,
Weapon.Retired,false,1,damage,1,1,1
,,,,,,
Weapon.Bow,true,2,damage,20,22,25
,,,,,,
Weapon.Ray,true,3,damage,30,32,35
)");
    WriteDataFile(
        "Inventory/stars.csv",
        R"(ID,Description,GearSlot,MinimumRank,MaximumRank,UnlockLevel,stat_1,stat_2,Rank1Values,Rank2Values,Rank3Values
Power,"+{0}, +{1}%",ANY,1,3,1,loadout.atk,loadout.atk_percent,"12.5,x,15","13.5,5","20,0"
Aim,"+{0}%",HAT,1,4,2,Gun.Bow.DMG,crit_rate,"5,1","7,0","9,2"
)");
    WriteDataFile("Inventory/ingame_upgrades.csv", "ID,max_amount\nWall.Patch,1\n");
    BringUpAnalytics();
  }

  void Restart() {
    WorldTest::Restart();
    BringUpAnalytics();
  }

  // The records change only within an exchange: a test changes them as a handler does, each step an exchange
  // of its own, with the step's result.
  template <class Change>
  static auto Changed(Change&& change) {
    // It needs a name to last until the result is made; a temporary would end before change()
    // runs.
    const Ostrel::Exchange exchange;
    return change();
  }

  static Ostrel::PlayerProfile& profile() { return Ostrel::PlayerProfile::EnsureInitialized(); }
  static Ostrel::PlayerWallet& wallet() { return *profile().wallet; }
  static Ostrel::PlayerInventory& inventory() { return *profile().inventory; }
  static Ostrel::Loadout& loadout() { return profile().loadouts->GetActiveLoadout(); }

  static Ostrel::ItemLibrary& library() {
    // Called for its effect: the profile must be initialized before the library is used.
    profile();
    return Ostrel::ItemLibrary::instance();
  }

  // The kind need not be in the library. The star is not saved, so a test that restarts has to
  // save the inventory first.
  static Ostrel::ItemPtr GiveStar(std::string kind, int rank,
                                  Ostrel::LoadoutSlotType slot = Ostrel::LoadoutSlotType::HAT) {
    auto star = std::make_shared<Ostrel::InventoryItem>(std::move(kind), Ostrel::ItemType::STAR, slot);
    star->level = rank;
    Changed([&] { inventory().ReceiveItem(star, false); });
    return star;
  }

  // Empty when the file does not exist, which lets tests check whether a save was written.
  std::optional<std::string> SaveText(std::string_view name) const { return ReadFile(saveFolder() / name); }
};
