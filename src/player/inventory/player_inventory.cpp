/*
 * Loads, repairs, changes and saves the player's items. `items` is what the game sees and
 * `invalidItems` what is set aside; one file holds both, and an identifier must be unique across
 * the two, because items are found and removed by it. `Load` comes first, and `SeatWornTwins`
 * follows once the loadouts are read. Later changes to `items` pass through `ReceiveItem` and
 * `Remove`; they are either saved at once or leave `needSave` set, so that one save can cover a
 * batch.
 */
#include "player/inventory/player_inventory.h"

#include <map>
#include <ranges>
#include <unordered_set>

#include "foundation/helpers/list_extensions.h"
#include "foundation/text.h"
#include "player/loadouts/loadout_controller.h"
#include "player/profile/player_profile.h"

namespace Ostrel {
namespace {

// The first match in list order, or null, so callers can use the result as a yes or no.
template <class Predicate>
ItemPtr FindItem(const std::vector<ItemPtr>& items, Predicate matches) {
  const auto found = std::ranges::find_if(items, [&](const ItemPtr& item) { return matches(*item); });
  return found != items.end() ? *found : nullptr;
}

ItemPtr FindWeapon(const std::vector<ItemPtr>& items, std::string_view weaponID) {
  return FindItem(items, [&](const InventoryItem& item) {
    return item.itemType == ItemType::WEAPON && item.libraryID == weaponID;
  });
}

// Null for other kinds of item, and also for gear that the library no longer lists.
const LibraryGear* GearOf(const InventoryItem& item) {
  return item.itemType == ItemType::GEAR ? item.GetLibraryItem<LibraryGear>() : nullptr;
}

bool LacksLibraryEntry(const InventoryItem& item) {
  switch (item.itemType) {
    case ItemType::STAR: return !item.GetLibraryItem<LibraryStar>();
    case ItemType::GEAR: return !item.GetLibraryItem<LibraryGear>();
    case ItemType::WEAPON: return !item.GetLibraryItem<LibraryWeapon>();
  }
  return false;
}

}  // namespace

void PlayerInventory::Load() {
  items = SaveFile(inventorySavePath).LoadOrMakeNew<InventorySaveData>()->items;
  // The file keeps both lists as one, so items set aside earlier are back in `items` here. The
  // validation and the weapon check below sort them out again.
  invalidItems.clear();
  needSave = items.empty();
  std::map<std::string, std::vector<ItemPtr>> holders;
  for (const ItemPtr& item : items) {
    // The groups are gathered before any identifier is replaced, as afterwards nothing would show
    // which items had shared one.
    if (!item->itemUID.empty()) holders[item->itemUID].push_back(item);
  }
  twins_.clear();
  for (auto& [uid, group] : holders) {
    if (group.size() > 1) twins_.push_back({uid, std::move(group)});
  }
  // An empty identifier is also what every vacant loadout position holds, and a loadout that holds a shared
  // one would wear every item that has it: each of these gets one of its own. Until the loadouts are read,
  // the first holder that stays in the inventory keeps a shared identifier, as the one that the loadouts have
  // found by it so far; `SeatWornTwins` then gives it to the holder that a worn position fits.
  std::unordered_set<std::string> held;
  // The first pass visits items with a library entry, the second those without. If two items share
  // an identifier and the first in the file has no entry, the second one keeps it.
  for (const bool staying : {true, false}) {
    for (const ItemPtr& item : items) {
      if (LacksLibraryEntry(*item) == staying) continue;
      if (!item->itemUID.empty() && held.insert(item->itemUID).second) continue;
      // `UnusedUID` looks through all of `items`, so the new identifier cannot clash with one that
      // this loop has yet to reach.
      item->itemUID = UnusedUID();
      needSave = true;
    }
  }

  // This must follow the loop above: an item is taken out by its identifier, and with a shared one
  // the wrong item could go.
  ValidateAllItems();
  for (const LoadoutSlotType slot : kWearableSlots) EnsureGearItem(slot);
  // Comes after the gear because it ends with the save that also covers the new gear and
  // identifiers.
  EnsureExistanceOfUnlockedWeapons();
  PlayerProfile::instance().OnLevelUp.Subscribe(*this, &PlayerInventory::EnsureExistanceOfUnlockedWeapons);
}

// A position of a slot wears a star of that slot, or else one of a kind that fits any slot; of those, one
// that stays in the inventory rather than one set aside, and then the first in the file.
ItemPtr PlayerInventory::FittestFor(LoadoutSlotType slot, const std::vector<ItemPtr>& holders) const {
  // A staying star of the slot scores 5 and one set aside 4; a star for any slot scores 3 or 2.
  // Whatever does not fit scores 0 and is not chosen.
  const auto fitness = [&](const InventoryItem& item) {
    if (item.itemType != ItemType::STAR) return 0;
    const LibraryStar* kind = item.GetLibraryItem<LibraryStar>();
    const int fit = item.slot == slot ? 2 : kind && kind->possibleSlot == LoadoutSlotType::ANY ? 1 : 0;
    const bool staying = std::ranges::find(items, &item, &ItemPtr::get) != items.end();
    return fit == 0 ? 0 : 2 * fit + (staying ? 1 : 0);
  };
  ItemPtr fittest;
  int best = 0;
  for (const ItemPtr& holder : holders) {
    // Strictly greater, so that among equals the first holder wins.
    if (const int fit = fitness(*holder); fit > best) {
      fittest = holder;
      best = fit;
    }
  }
  return fittest;
}

// Say A and B were read with identifier u, and `Load` left u to A and gave B v. If the only worn
// position fits B, the two swap and the loadout's text stays as it is. If one position fits A and
// another fits B, A keeps u and the second position is rewritten to v.
void PlayerInventory::SeatWornTwins(LoadoutController& loadouts) {
  bool inventoryChanged = false;
  bool loadoutsChanged = false;
  // Emptying `twins_` makes a second call do nothing.
  for (const Twins& twins : std::exchange(twins_, {})) {
    struct Worn {
      std::string* uid;
      ItemPtr fittest;
    };
    std::vector<Worn> worn;
    for (Loadout& loadout : loadouts.loadouts) {
      for (auto& [slot, positions] : loadout.slots) {
        for (std::string& uid : positions.items) {
          if (uid != twins.uid) continue;
          // The pointer leads into the loadout itself, so that the position can be rewritten
          // below. A position that no holder fits is left as it is.
          if (ItemPtr fittest = FittestFor(slot, twins.holders)) worn.push_back({&uid, std::move(fittest)});
        }
      }
    }
    const auto holder = std::ranges::find(twins.holders, twins.uid, &InventoryItem::itemUID);
    if (worn.empty() || holder == twins.holders.end()) continue;

    // The holder so far keeps the identifier when a worn position fits it; otherwise the first such
    // position's holder takes it, and gives its own in exchange.
    ItemPtr keeper = *holder;
    if (std::ranges::find(worn, keeper, &Worn::fittest) == worn.end()) {
      // A swap, rather than a new identifier, keeps both unique.
      std::swap(keeper->itemUID, worn.front().fittest->itemUID);
      keeper = worn.front().fittest;
      inventoryChanged = true;
    }
    // A position whose holder is another twin wears it by the identifier that the twin has now.
    for (const Worn& position : worn) {
      if (position.fittest == keeper) continue;
      *position.uid = position.fittest->itemUID;
      loadoutsChanged = true;
    }
  }
  if (inventoryChanged) Save();
  if (loadoutsChanged) loadouts.Save();
}

void PlayerInventory::Save() { Save(Check::TheText); }

void PlayerInventory::Save(Check check) {
  InventorySaveData data{.items = items};
  data.items.insert(data.items.end(), invalidItems.begin(), invalidItems.end());
  const SaveFile file(inventorySavePath);
  if (check == Check::TheText) {
    file.Save(data);
  } else {
    file.SaveChecked(data);
  }
  needSave = false;
}

void PlayerInventory::DeleteLocalFiles() { SaveFile(inventorySavePath).Delete(); }

void PlayerInventory::ReceiveItem(ItemPtr newItem, bool saveInstantly) {
  if (!newItem) return;
  Exchange::CheckChange(inventorySavePath, "{} {} received", newItem->libraryID, newItem->itemUID);
  // Must come before the item joins the list, or it would find itself and lose its identifier.
  if (HoldsUID(newItem->itemUID)) newItem->itemUID = UnusedUID();

  items.push_back(std::move(newItem));
  // Listeners are told last, when the list, and the file if asked for, already has the item.
  MarkChanged(saveInstantly);
  onReceivedItem.Raise();
}

void PlayerInventory::DestroyItem(const InventoryItem& item, bool saveInstantly) {
  if (Remove(item.itemUID)) MarkChanged(saveInstantly);
}

// The file holds the same items before and after, so this does not set `needSave`.
void PlayerInventory::InvalidateItem(ItemPtr item) {
  Exchange::CheckChange(inventorySavePath, "{} {} set aside", item->libraryID, item->itemUID);
  Remove(item->itemUID);
  invalidItems.push_back(std::move(item));
}

bool PlayerInventory::HoldsUID(std::string_view uid) const {
  const auto hasIt = [&](const InventoryItem& item) { return item.itemUID == uid; };
  return FindItem(items, hasIt) || FindItem(invalidItems, hasIt);
}

std::string PlayerInventory::UnusedUID() const {
  std::string uid = NewUID();
  while (HoldsUID(uid)) uid = NewUID();
  return uid;
}

bool PlayerInventory::Remove(std::string_view uid) {
  const auto found = std::ranges::find(items, uid, &InventoryItem::itemUID);
  if (found == items.end()) return false;

  // `uid` may be a view into the item that is about to go, so it is read before the erase.
  Exchange::CheckChange(inventorySavePath, "{} {} removed", (*found)->libraryID, uid);
  items.erase(found);
  return true;
}

void PlayerInventory::MarkChanged(bool saveInstantly) {
  needSave = true;
  if (saveInstantly) Save(Check::Done);
}

ItemPtr PlayerInventory::GetItemWithUID(std::string_view uid) const {
  return FindItem(items, [&](const InventoryItem& item) { return item.itemUID == uid; });
}

// Goes by the library entry's type, not by the item's own `slot`.
ItemPtr PlayerInventory::GetGearItem(LoadoutSlotType gearType) const {
  return FindItem(items, [&](const InventoryItem& item) {
    const LibraryGear* gear = GearOf(item);
    return gear && gear->gearType == gearType;
  });
}

ItemPtr PlayerInventory::GetWeaponByID(std::string_view weaponID) const {
  return FindWeapon(items, weaponID);
}

// The result is a list of its own, so a caller may reorder it without disturbing the inventory.
std::vector<ItemPtr> PlayerInventory::GetAvalibleWeapons() const {
  std::vector<ItemPtr> weapons;
  for (const ItemPtr& item : items) {
    if (item->itemType == ItemType::WEAPON) weapons.push_back(item);
  }
  return weapons;
}

int PlayerInventory::GetTotalAttackPower() const {
  int attack = ItemLibrary::instance().playerBaseAttack;
  for (const LoadoutSlotType slot : kWearableSlots) {
    // `GetGearItem` returns only items for which `GearOf` finds an entry, so the second call
    // cannot give null.
    if (const ItemPtr piece = GetGearItem(slot))
      attack = SaturatingAdd(attack, GearOf(*piece)->GetAttackValue(piece->level));
  }
  LoadoutController* loadouts = PlayerProfile::instance().loadouts.get();
  return loadouts ? loadouts->GetActiveLoadout().GetModifiedAttack(attack) : attack;
}

// `defaultValue` matters only when no piece is affordable; a piece without an upgrade price does
// not count.
bool PlayerInventory::CanUpgradeGear(bool defaultValue) const {
  const auto isAffordable = [](const ItemPtr& item) {
    const LibraryGear* gear = GearOf(*item);
    const std::optional<Price> price = gear ? gear->GetUpgradePrice(item->level) : std::nullopt;
    return price && PlayerProfile::instance().wallet->CanAfford(*price);
  };
  return std::ranges::any_of(items, isAffordable) || defaultValue;
}

std::vector<QuickCombineGroup> PlayerInventory::GetQuickCombineGroups() const {
  const LoadoutController& loadouts = *PlayerProfile::instance().loadouts;
  std::vector<QuickCombineGroup> groups;
  for (const ItemPtr& item : items) {
    const bool isSpareStar = item->itemType == ItemType::STAR && !item->locked &&
                             item->level < kMaxStarRank && !loadouts.IsItemEquippedInAnyLoadout(*item);
    if (!isSpareStar) continue;

    // Groups already in the list hold at least one star, so they compare rank and slot. A star
    // that matches none starts a group, which accepts it because it is empty.
    const auto group =
        std::ranges::find_if(groups, [&](const auto& group) { return group.DoesItemMatch(*item); });
    (group != groups.end() ? *group : groups.emplace_back()).InsertItem(item);
  }
  // Four equal stars are dropped here; seven stay as a group that allows one combine.
  std::erase_if(groups, [](const QuickCombineGroup& group) { return !group.isValidForCombine(); });
  return groups;
}

std::vector<ItemPtr> PlayerInventory::PreformQuickCombine(std::vector<QuickCombineGroup>& groups) {
  std::vector<ItemPtr> results;
  for (QuickCombineGroup& group : groups)
    std::ranges::move(group.Combine(*this, false), std::back_inserter(results));
  // The groups combine without saving, so one save covers them all. Stars left over remain in
  // `groups`.
  if (needSave) Save(Check::Done);
  return results;
}

std::string PlayerInventory::GetRandomMaterialID() { return ToLower(EnumName(RandomWearableSlot())); }

std::string PlayerInventory::GetRandomBlueprintID() const {
  std::vector<ItemPtr> weapons = GetAvalibleWeapons();
  ArrayExtensions::Shuffle(weapons);
  return weapons.empty() ? "invalid" : weapons.front()->libraryID;
}

void PlayerInventory::ValidateAllItems() {
  // Walks a copy, since `InvalidateItem` erases from `items` along the way.
  for (const ItemPtr& item : std::vector(items.rbegin(), items.rend())) {
    if (LacksLibraryEntry(*item)) InvalidateItem(item);
  }
}

void PlayerInventory::EnsureGearItem(LoadoutSlotType gearType) {
  const auto* gear = ItemLibrary::instance().GetLibraryItem<LibraryGear>(EnumName(gearType));
  if (gear && !GetGearItem(gearType)) ReceiveItem(gear->CreateNewInventoryItem(gearType), false);
}

void PlayerInventory::EnsureExistanceOfUnlockedWeapons() {
  const int playerLevel = PlayerProfile::instance().level();
  for (const LibraryWeapon& weapon : ItemLibrary::instance().weaponList) {
    const bool unlocked = playerLevel >= weapon.unlockLevel;
    // A weapon that is set aside does not count as owned, so `GrantWeapon` gets to bring it back.
    const ItemPtr owned = GetWeaponByID(weapon.ID);
    if (unlocked && !owned) GrantWeapon(weapon);
    if (!unlocked && owned) WithdrawWeapon(owned);
  }
  if (needSave) Save(Check::Done);
}

void PlayerInventory::GrantWeapon(const LibraryWeapon& weapon) {
  const ItemPtr setAside = FindWeapon(invalidItems, weapon.ID);
  // It has to leave this list first: `ReceiveItem` would otherwise find its identifier taken and
  // replace it.
  std::erase(invalidItems, setAside);
  ReceiveItem(setAside ? setAside : weapon.CreateNewInventoryItem(), false);
}

// The level may be too low only because the profile or the experience sheet was lost, so a weapon that the
// player has paid to upgrade is kept for when it is unlocked again.
void PlayerInventory::WithdrawWeapon(ItemPtr item) {
  // Not saved yet, because the weapon may still have to join `invalidItems`; the caller saves
  // afterwards. The pointer held here keeps the item alive for the level check.
  DestroyItem(*item, false);
  if (item->level > 1) invalidItems.push_back(std::move(item));
}

}  // namespace Ostrel
