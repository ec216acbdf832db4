/*
 * Puts weapons into the player's inventory and into battle for the tests. WeaponTest first swaps
 * the shipped sheets for generated ones; Arm then goes through Equip and Own, so the level is set
 * on the inventory item before the weapon is equipped from it.
 */
#include "battle/weapons/weapon_test.h"

#include "player/profile/player_profile.h"

std::string ArsenalTest::Own(std::string_view name, int level) {
  std::string id = fmt::format("Weapon.{}", name);
  Ostrel::PlayerInventory& inventory = *Ostrel::PlayerProfile::EnsureInitialized().inventory;
  // A weapon already owned is kept, and only its level changes, so repeated calls add no
  // duplicates.
  if (!inventory.GetWeaponByID(id)) {
    const auto* entry = Ostrel::ItemLibrary::instance().GetLibraryItem<Ostrel::LibraryWeapon>(id);
    inventory.items.push_back(entry->CreateNewInventoryItem());
  }
  inventory.GetWeaponByID(id)->level = level;
  return id;
}

WeaponBase& ArsenalTest::Equip(std::string_view name, int level) {
  weapons().EquipWeapon(Own(name, level));
  // Relies on EquipWeapon putting the new weapon at the end of the list.
  return *weapons().weapons.back();
}

void ArsenalTest::EndBattle() {
  battle().Stop();
  RunSeconds(0.1f);
}

WeaponTest::WeaponTest() {
  constexpr std::pair<std::string_view, std::string_view> kMilestones[] = {
      {"AutoCannon", "ac_ricochet,"},
      {"CryoBullets", "cb_cryoblast,"},
      {"RocketLauncher", ","},
      {"Mortar", "mrt_nomin,"},
      {"GasLauncher", "tg_no_resistance,"},
      {"ShrapnelMissile", "sm_field_shredding,"},
      {"CryoMines", "cm_weakened,cm_sharpnel_freeze"},
      {"ElectricWave", "ew_cooldown,"},
      {"IonCannon", "ew_cooldown,"},
      {"TeslaCoil", ","}};
  constexpr std::pair<std::string_view, int> kStats[] = {{"CD", 1000},    {"DOT", 10},        {"AoE", 2},
                                                         {"Pierce", 1},   {"Bounces", 2},     {"Freeze", 1},
                                                         {"Duration", 2}, {"DOT_Duration", 1}};

  std::string sheet = "weapon,enabled,unlock_level,stats,level1,level2,level3\n";
  for (const auto& [name, milestones] : kMilestones) {
    // The leading empty cell is level 1, so "cm_weakened,cm_sharpnel_freeze" fills levels 2 and 3.
    // Stats are equal at all levels, which leaves milestones as the only difference.
    sheet += fmt::format("Weapon.{},true,1,DMG,100,100,100\n,,,milestones,,{}\n", name, milestones);
    for (const auto& [stat, value] : kStats) sheet += fmt::format(",,,{0},{1},{1},{1}\n", stat, value);
    sheet += ",,,,,,\n";
  }
  WriteDataFile("Inventory/weapons.csv", sheet);
  WriteDataFile("Inventory/gear.csv", "Base_Attack,HAT_Attack\n100,0\n100,0\n");
  StartUnarmedBattle();
}

WeaponBase& WeaponTest::Arm(std::string_view name, const Buffs& buffs, int level) {
  WeaponBase& weapon = Equip(name, level);
  // The right-hand side is evaluated first, so the centre is taken before either end moves.
  weapon.weaponLine.start = weapon.weaponLine.end = weapon.weaponLine.Center();
  weapon.ApplyBuff({"crit_rate", -5});
  for (const WeaponBuff& buff : buffs) weapon.ApplyBuff(buff);
  return weapon;
}
