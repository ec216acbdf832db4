// The read-only catalogue of everything the player can own, built from the inventory sheets.
#pragma once

#include <concepts>
#include <string_view>
#include <vector>

#include "player/library/currency_info.h"
#include "player/library/library_gear.h"
#include "player/library/library_star.h"
#include "player/library/library_weapon.h"
#include "player/library/price.h"
#include "player/library/weapon_milestones.h"
#include "player/lookup.h"

namespace Ostrel {

// It is loaded once, with the profile, so pointers to its entries may be kept.
class ItemLibrary {
 public:
  static constexpr std::string_view pricesCSVFile = "Inventory/prices.csv";
  static constexpr std::string_view starCSVFile = "Inventory/stars.csv";
  static constexpr std::string_view gearCSVFile = "Inventory/gear.csv";
  static constexpr std::string_view weaponsCSVFile = "Inventory/weapons.csv";

  static ItemLibrary& instance();

  void Load();

  // T is LibraryStar, LibraryGear or LibraryWeapon.
  template <class T>
  const T* GetLibraryItem(std::string_view itemID) const {
    return FindBy(ListOf<T>(), &T::ID, itemID);
  }

  // Logs an error when there is no such price.
  const Price* GetPrice(std::string_view priceID) const;

  int numWeapons() const { return static_cast<int>(weaponList.size()); }
  const LibraryWeapon* GetWeaponByIdx(int idx) const;
  // Both look for a weapon that unlocks at exactly that level.
  bool ReachedNewWeaponUnlock(int playerLevel) const { return GetNextWeaponUnlock(playerLevel) != nullptr; }
  const LibraryWeapon* GetNextWeaponUnlock(int playerLevel) const;

  // A star of that rank that a player of that level may find; none, and an error, when there is no such kind.
  ItemPtr CreateRandomStarItem(int level, int playerLevel) const;
  // The same for one slot, whatever the player's level.
  ItemPtr CreateRandomStarItem(int level, LoadoutSlotType slot) const;
  static int RandomizeStarRarity();

  int numCurrencyInfos() const { return static_cast<int>(currencyInfoList.size()); }
  // Both give CurrencyInfo::Unknown() for a currency that the sheet lacks.
  CurrencyInfo GetCurrencyInfo(CurrencyTypes type) const;
  CurrencyInfo GetCurrencyInfo(std::string_view id) const;
  const CurrencyInfo* GetCurrencyInfo(int index) const;

  WeaponMilestones weaponMilestones;
  std::vector<Price> priceList;
  std::vector<LibraryStar> starList;
  std::vector<LibraryGear> gearList;
  std::vector<LibraryWeapon> weaponList;
  std::vector<CurrencyInfo> currencyInfoList;
  int playerBaseAttack = 0;

 private:
  template <class T>
  const std::vector<T>& ListOf() const {
    if constexpr (std::same_as<T, LibraryStar>) {
      return starList;
    } else if constexpr (std::same_as<T, LibraryGear>) {
      return gearList;
    } else {
      return weaponList;
    }
  }

  void LoadGear();
  void LoadWeapons();
};

}  // namespace Ostrel
