// The player's weapons, gear and stars, kept in step with the library and the player's level.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/event.h"
#include "player/inventory/inventory_item.h"
#include "player/inventory/quick_combine_group.h"
#include "script/balance/balance_provider.h"

namespace Ostrel {

class LoadoutController;

// The inventory's file: the valid items, then those that were set aside.
struct InventorySaveData {
  std::string gameVersion;
  std::vector<ItemPtr> items;
};

class PlayerInventory : public Tracked, public Game::Balance::IBalanceProvider {
 public:
  static constexpr std::string_view inventorySavePath = "/inventory.save";

  void Load();
  // Once the loadouts are loaded too: of the items that were read with one identifier, each position that
  // wore it keeps the one that fits its slot, and the others keep the identifiers of their own that `Load`
  // gave them.
  void SeatWornTwins(LoadoutController& loadouts);
  // For whoever changed the items' fields; each change to the list is checked where it is made.
  void Save();
  static void DeleteLocalFiles();

  // Without `saveInstantly`, both leave `needSave` set.
  void ReceiveItem(ItemPtr newItem, bool saveInstantly);
  void DestroyItem(const InventoryItem& item, bool saveInstantly);
  // Sets the item aside: the game no longer sees it, but it stays in the file.
  void InvalidateItem(ItemPtr item);

  ItemPtr GetItemWithUID(std::string_view uid) const;
  ItemPtr GetGearItem(LoadoutSlotType gearType) const;
  ItemPtr GetWeaponByID(std::string_view weaponID) const;
  std::vector<ItemPtr> GetAvalibleWeapons() const;

  // The base attack and the gear's, raised by the stars of the active loadout.
  int GetTotalAttackPower() const;
  bool CanUpgradeGear(bool defaultValue = false) const;

  std::vector<QuickCombineGroup> GetQuickCombineGroups() const;
  std::vector<ItemPtr> PreformQuickCombine(std::vector<QuickCombineGroup>& groups);

  // Sub-types for a drop of materials or of blueprints.
  static std::string GetRandomMaterialID();
  std::string GetRandomBlueprintID() const;

  void ValidateAllItems();
  void EnsureGearItem(LoadoutSlotType gearType);
  // Afterwards the player owns exactly the weapons that their level has unlocked.
  void EnsureExistanceOfUnlockedWeapons();

  // The owned weapons, as the agents' balance database sees them.
  std::string ProviderName() const override { return "PlayerInventory"; }
  std::vector<Game::Zamber::Symbol> AvailableTypes() const override;
  std::optional<Game::Balance::BalanceBundle> TryGetBalance(Game::Zamber::Symbol typeName) const override;
  static std::optional<Game::Balance::BalanceBundle> MakeBalanceBundle(const InventoryItem& weaponItem);
  // The balance column of a weapon's stat; none, and an error in the log, when it has no column.
  static std::optional<std::string> RemapKeyName(std::string_view stat);

  std::vector<ItemPtr> items;
  std::vector<ItemPtr> invalidItems;
  bool needSave = false;
  Event<> onReceivedItem;

 private:
  // The items read with one identifier, each group in the file's order, from `Load` to `SeatWornTwins`.
  struct Twins {
    std::string uid;
    std::vector<ItemPtr> holders;
  };

  // Whether the save checks what its text changes, or follows changes checked where they were made.
  enum class Check { TheText, Done };
  void Save(Check check);
  // Set-aside items count too, so that one that comes back finds its identifier free.
  bool HoldsUID(std::string_view uid) const;
  std::string UnusedUID() const;
  bool Remove(std::string_view uid);
  void MarkChanged(bool saveInstantly);
  void GrantWeapon(const LibraryWeapon& weapon);
  void WithdrawWeapon(ItemPtr item);
  // The holder that a position of `slot` wears, or none when no holder fits the slot.
  ItemPtr FittestFor(LoadoutSlotType slot, const std::vector<ItemPtr>& holders) const;

  std::vector<Twins> twins_;
};

}  // namespace Ostrel
