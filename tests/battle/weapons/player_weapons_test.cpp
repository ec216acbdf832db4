/*
 * Checks how upgrade cards and weapon unlocks are offered, applied and recorded. The fixture
 * writes a small card table before a test starts its battle; cards then go through
 * EquipWeaponUpgrade, and offers come from GetRandomWeaponUpgrades, whose two flags let in weapon
 * unlocks and wall cards. The tests count the kinds of card in an offer and read the effect on the
 * weapon or the wall.
 */
#include "battle/weapons/weapon_test.h"
#include "player/upgrades/ingame_upgrade_manager.h"

namespace {

using Ostrel::UpgradeType;
using Ostrel::WeaponUpgradeChoise;
using testing::ElementsAre;

class PlayerWeaponsTest : public ArsenalTest {
 protected:
  PlayerWeaponsTest() {
    WriteDataFile("Inventory/ingame_upgrades.csv",
                  "ID,max_amount,max_player_health,mod_0,value_0,mod_1,value_1\n"
                  "AutoCannon.Twice,2,0,DMG,10,dmg,15\n"
                  "Mortar.Shells,1,0,DMG,10,,0\n"
                  "Wall.Patch,9,50,heal_amount,20,,0\n");
  }

  static void Take(std::string_view card) {
    weapons().EquipWeaponUpgrade(Ostrel::IngameUpgradeManager::instance().GetUpgrade(card));
  }

  static int CountIn(const std::vector<WeaponUpgradeChoise>& offer, UpgradeType type) {
    return static_cast<int>(std::ranges::count(offer, type, &WeaponUpgradeChoise::type));
  }
};

TEST_F(PlayerWeaponsTest, CardsReachTheirWeaponOrTheWallAndAreAllRecorded) {
  StartBattle();
  wall().Health = 1000;
  for (const char* card :
       {"AutoCannon.Twice", "AutoCannon.Twice", "Mortar.Shells", "Wall.Patch", "nothing"}) {
    Take(card);
  }

  const WeaponBase& cannon = *weapons().GetEquippedWeapon("Weapon.AutoCannon");
  // Both mods of the card count, whatever their case: 10 + 15 = 25 a card, so two cards give 1.5.
  // The counter goes up by card, not by mod.
  EXPECT_FLOAT_EQ(cannon.damageMod, 1.5f);
  EXPECT_EQ(cannon.upgradeCounter, 2);
  EXPECT_EQ(wall().Health, 1600);
  // Cards for a weapon that is not equipped and cards with an unknown name change nothing, but are
  // still recorded.
  EXPECT_EQ(weapons().weaponUpgrades.size(), 5u);
  EXPECT_EQ(weapons().NumUpgradesOfType("AutoCannon.Twice"), 2);
}

TEST_F(PlayerWeaponsTest, UnlocksAreOfferedUntilFiveWeaponsAreEquipped) {
  StartBattle();
  for (const char* name : {"Mortar", "TeslaCoil", "IonCannon", "CryoMines", "GasLauncher"}) Own(name);
  int changes = 0;
  weapons().onWeaponsWasChanged.Subscribe([&] { ++changes; });
  // The cannon's card is the one real choice, as the mortar is owned but not equipped. It fills a
  // single place even though it may be taken twice, and the other 19 are fillers.
  EXPECT_EQ(CountIn(weapons().GetRandomWeaponUpgrades(20, false, false), UpgradeType::NOTHING), 19);

  for (int round = 0; round < 10; ++round) {
    const auto offer = weapons().GetRandomWeaponUpgrades(20, true, false);
    ASSERT_EQ(offer.size(), 20u);
    const auto unlock = std::ranges::find_if(offer, &WeaponUpgradeChoise::isWeapon);
    if (unlock == offer.end()) break;
    EXPECT_FALSE(weapons().HaveEquippedWeapon(unlock->id));
    weapons().EquipWeaponUpgrade(*unlock);
  }
  EXPECT_EQ(weapons().weapons.size(), 5u);
  // The cannon was equipped from the start, so four unlocks reach the limit of five and one owned
  // weapon is left over.
  EXPECT_EQ(changes, 4);
}

TEST_F(PlayerWeaponsTest, ThreeOffersInFourHoldOneWallCardOnceTheWallNeedsIt) {
  StartBattle();
  const auto wallCardsIn = [](int offers) {
    int count = 0;
    for (int i = 0; i < offers; ++i) {
      count += CountIn(weapons().GetRandomWeaponUpgrades(3, true, true), UpgradeType::WALL);
    }
    return count;
  };
  EXPECT_EQ(wallCardsIn(50), 0);
  wall().Health = 100;
  // With a chance of 0.75, 1000 offers have a standard deviation of about 14, so 45 allows a
  // little over three of them.
  EXPECT_NEAR(wallCardsIn(1000), 750, 45);
}

TEST_F(PlayerWeaponsTest, WhatCannotBeEquippedIsReportedAndLeftOut) {
  // The bucket has to be replaced before the battle starts, because the start already tries to
  // equip the cannon; that gives the first of the three errors.
  Resources::Register(PlayerWeapons::weaponBucketPath, [] {
    return Ostrel::Utils::PrefabBucket{{{"Weapon.AutoCannon", MakeTemplate("Empty", [](SceneObject&) {})},
                                        {"Weapon.Stolen", MakeTemplate("Stolen", [](SceneObject& root) {
                                           root.Add<WeaponBase>().inventoryItemID = "Weapon.Stolen";
                                         })}}};
  });
  StartBattle();
  weapons().EquipWeapon("Weapon.Catapult");
  weapons().EquipWeapon("Weapon.Stolen");

  EXPECT_THAT(TakeErrors(), ElementsAre("weapon: Weapon.AutoCannon, is missing a weapon script",
                                        "weapon: Weapon.Catapult, not found in bucket Buckets/WeaponBucket",
                                        "weapon: Weapon.Stolen, is not in the player's inventory"));
  EXPECT_TRUE(weapons().weapons.empty());
  EXPECT_EQ(CountIn(weapons().GetRandomWeaponUpgrades(9, true, false), UpgradeType::WEAPON_UNLOCK), 1)
      << "only a weapon with a template is offered";
}

}  // namespace
