/*
 * Reads the upgrade cards from their sheet and picks the ones that the state of the battle allows.
 * Load fills one list, and both the offers and the lookups by ID search it, so before Load they
 * come back empty. The two kinds of offer share one filter and differ in whose cards they ask for.
 */
#include "player/upgrades/ingame_upgrade_manager.h"

#include "engine/core/world.h"
#include "foundation/helpers/list_extensions.h"
#include "player/library/inventory_sheets.h"
#include "player/lookup.h"

namespace Ostrel {
namespace {

std::vector<WeaponUpgradeChoise> AvailableChoices(const std::vector<IngameUpgrade>& cards, UpgradeType type,
                                                  const IUpgradeContext& playerWeapons) {
  std::vector<WeaponUpgradeChoise> choices;
  for (const IngameUpgrade& card : cards) {
    // Of the type, only wall or not counts: for WEAPON_UPGRADE the bracket is false, so the cards
    // with isWallUpgrade false pass.
    if (card.isWallUpgrade == (type == UpgradeType::WALL) && card.IsAvalible(playerWeapons)) {
      choices.push_back(card.AsWeaponUpgradeChoise());
    }
  }
  return choices;
}

}  // namespace

IngameUpgradeManager& IngameUpgradeManager::instance() { return WorldState<IngameUpgradeManager>(); }

void IngameUpgradeManager::Load() {
  // Clearing destroys the cards, so pointers from GetWeaponUpgrade do not outlast another Load.
  ingameUpgrades.clear();
  for (const CSV::Row& row : ReadSheetRows(ingameUpgradeCSVFile, "ingame upgrade")) {
    if (!row.GetString("ID").empty()) ingameUpgrades.push_back(IngameUpgrade::FromRow(row));
  }
}

std::vector<WeaponUpgradeChoise> IngameUpgradeManager::GetWeaponUpgradeChoises(
    const IUpgradeContext& playerWeapons) const {
  return AvailableChoices(ingameUpgrades, UpgradeType::WEAPON_UPGRADE, playerWeapons);
}

std::optional<WeaponUpgradeChoise> IngameUpgradeManager::GetRandomWallUpgrade(
    const IUpgradeContext& playerWeapons) const {
  std::vector<WeaponUpgradeChoise> choices =
      AvailableChoices(ingameUpgrades, UpgradeType::WALL, playerWeapons);
  ArrayExtensions::Shuffle(choices);
  // After the shuffle the front is a random pick; it is read only when there is one.
  return choices.empty() ? std::nullopt : std::optional(choices.front());
}

WeaponUpgradeChoise IngameUpgradeManager::GetUpgrade(std::string_view id) const {
  const IngameUpgrade* card = GetWeaponUpgrade(id);
  return card ? card->AsWeaponUpgradeChoise() : WeaponUpgradeChoise();
}

const IngameUpgrade* IngameUpgradeManager::GetWeaponUpgrade(std::string_view id) const {
  return FindBy(ingameUpgrades, &IngameUpgrade::ID, id);
}

}  // namespace Ostrel
