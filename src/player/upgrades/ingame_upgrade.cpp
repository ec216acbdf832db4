/*
 * Builds upgrade cards from CSV rows and decides whether a card can be offered in the current
 * battle. FromRow resolves the weapon once, from the card's ID, and IsAvalible later uses that
 * pointer to look up the player's own copy and its level. Wall cards have no weapon and skip all
 * the weapon conditions.
 */
#include "player/upgrades/ingame_upgrade.h"

#include "engine/core/log.h"
#include "foundation/csv/row.h"
#include "foundation/text.h"
#include "player/profile/player_profile.h"

namespace Ostrel {
namespace {

constexpr int kValuesPerCard = 4;

// The part before the first dot names the weapon: an ID such as Bow.Speed looks up the prefix
// followed by Bow. An ID without a dot gives null.
const LibraryWeapon* WeaponNamedBy(std::string_view cardID) {
  const std::size_t dot = cardID.find('.');
  if (dot == cardID.npos) return nullptr;
  return ItemLibrary::instance().GetLibraryItem<LibraryWeapon>(
      fmt::format("{}{}", LibraryWeapon::kIDPrefix, cardID.substr(0, dot)));
}

}  // namespace

IngameUpgrade IngameUpgrade::FromRow(const CSV::Row& row) {
  // The health limit is a percentage in the sheet and a fraction here, so 50 becomes 0.5. A limit
  // of 0 means that health does not matter.
  IngameUpgrade card{
      .ID = row.GetString("ID"),
      .displayName = row.GetString("display_name"),
      .icon = row.GetString("icon"),
      .maxCount = row.GetInt("max_amount"),
      .requiredWeapon = row.GetString("required_weapon"),
      .requiredMilestone = row.GetString("required_milestone"),
      .obsoleteMilestone = row.GetString("obsolete_milestone"),
      .numCardsReq = row.GetInt("num_cards_req"),
      .maxPlayerHealth = row.GetFloat("max_player_health") / 100,
  };
  if (const std::string required = row.GetString("required_upgrade"); !required.empty()) {
    card.requiredUpgrades = Split(required, ',');
  }

  std::vector<std::string> shownValues;
  for (int i = 0; i < kValuesPerCard; ++i) {
    const float value = row.GetFloat(FormatText("value_{0}", i));
    card.upgradeValues.push_back({row.GetString(FormatText("mod_{0}", i)), value});
    // At most two decimals are shown and trailing zeros are dropped, so 12.50 reads 12.5.
    // upgradeValues keeps the full value.
    shownValues.push_back(FormatNumber(value, "0.##"));
  }
  card.description = FillPlaceholders(row.GetString("description"), shownValues);

  card.isWallUpgrade = card.ID.starts_with("Wall.");
  if (!card.isWallUpgrade) {
    card.libraryWeapon = WeaponNamedBy(card.ID);
    // The card is still returned, but IsAvalible refuses it for want of a weapon.
    if (!card.libraryWeapon) Log::Error("Failed to find weapon for upgrade: {}", card.ID);
  }
  return card;
}

bool IngameUpgrade::IsAvalible(const IUpgradeContext& playerWeapons) const {
  if (maxPlayerHealth > 0) {
    const std::optional<float> health = playerWeapons.WallHealthFraction();
    // An unknown health also rules out a card that has a limit.
    if (!health || *health > maxPlayerHealth) return false;
  }
  // Applies to wall cards too, and a card with a max_amount of 0 is never available.
  if (playerWeapons.NumUpgradesOfType(ID) >= maxCount) return false;
  if (isWallUpgrade) return true;

  const ItemPtr owned =
      libraryWeapon ? PlayerProfile::instance().inventory->GetWeaponByID(libraryWeapon->ID) : nullptr;
  // The order matters: owned is null whenever libraryWeapon is, so neither pointer is followed
  // when missing.
  if (!owned || !playerWeapons.HaveEquippedWeapon(libraryWeapon->ID)) return false;

  const auto wasTaken = [&](const std::string& id) { return playerWeapons.NumUpgradesOfType(id) > 0; };
  const auto isReached = [&](const std::string& milestone) {
    return libraryWeapon->IsMilestoneUnlockedAtLevel(milestone, owned->level);
  };
  // An empty requirement passes. The obsolete milestone works the other way round, withdrawing the
  // card once the weapon's level reaches it.
  return std::ranges::all_of(requiredUpgrades, wasTaken) &&
         (requiredWeapon.empty() || playerWeapons.HaveEquippedWeapon(requiredWeapon)) &&
         (requiredMilestone.empty() || isReached(requiredMilestone)) &&
         (obsoleteMilestone.empty() || !isReached(obsoleteMilestone)) &&
         playerWeapons.UpgradeCounterOf(libraryWeapon->ID) >= numCardsReq;
}

// The choice points back to this card, so the card must outlive it and stay where it is in memory.
WeaponUpgradeChoise IngameUpgrade::AsWeaponUpgradeChoise() const {
  return {.id = ID,
          .type = isWallUpgrade ? UpgradeType::WALL : UpgradeType::WEAPON_UPGRADE,
          .ingameUpgrade = this};
}

const IngameUpgrade::UpgradeValues* IngameUpgrade::GetUpgradeValue(int idx) const {
  return ElementAt(upgradeValues, idx);
}

}  // namespace Ostrel
