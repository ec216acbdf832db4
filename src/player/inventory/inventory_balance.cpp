// The inventory as a provider of the agents' balance database.
#include "engine/core/log.h"
#include "player/inventory/player_inventory.h"

namespace Ostrel {
namespace {

using Game::Balance::BalanceBundle;
using Game::Zamber::Symbol;

// Library stat on the left, balance column on the right. A stat without a row here is left out of
// the bundle.
constexpr std::pair<std::string_view, std::string_view> kBalanceColumns[] = {
    {"aoe", "Radius"},
    {"damage", "Damage"},
    {"cooldown", "Cooldown"},
};

// As in Weapon.Mortar; whatever follows names one of the weapon's attacks.
constexpr int kWeaponNameSegments = 2;

}  // namespace

std::vector<Symbol> PlayerInventory::AvailableTypes() const {
  std::vector<Symbol> types;
  for (const ItemPtr& weapon : GetAvalibleWeapons()) types.emplace_back(weapon->libraryID);
  return types;
}

// Only the first two segments pick the weapon, so all attacks of Weapon.Mortar get the same
// bundle. A weapon that the player does not own has no balance.
std::optional<BalanceBundle> PlayerInventory::TryGetBalance(Symbol typeName) const {
  const ItemPtr weapon = GetWeaponByID(typeName.Prefix(kWeaponNameSegments).AsDottedString());
  return weapon ? MakeBalanceBundle(*weapon) : std::nullopt;
}

std::optional<BalanceBundle> PlayerInventory::MakeBalanceBundle(const InventoryItem& weaponItem) {
  const auto* weapon = weaponItem.GetLibraryItem<LibraryWeapon>();
  if (!weapon) return std::nullopt;

  BalanceBundle bundle(weaponItem.libraryID);
  // The values are those at the item's present level. An unmapped stat is skipped, and the rest
  // still go in.
  for (const std::string& stat : weapon->GetAvalibleStats()) {
    if (const auto column = RemapKeyName(stat))
      bundle.SetUnchecked(*column, weapon->GetStat(stat, weaponItem.level));
  }
  return bundle;
}

// The match is exact, case included: "damage" gives "Damage", but "Damage" gives none.
std::optional<std::string> PlayerInventory::RemapKeyName(std::string_view stat) {
  for (const auto& [name, column] : kBalanceColumns) {
    if (name == stat) return std::string(column);
  }
  Log::Error("'{}' is not mapped to a Balance column.", stat);
  return std::nullopt;
}

}  // namespace Ostrel
