/*
 * Keeps the list of equipped weapons and the record of cards taken, and turns one into the other.
 * A chosen card equips a weapon, buffs an equipped one or buffs the wall, according to its type.
 * Offers are drawn from the same state, which the upgrade manager reads through the context
 * interface, so what has been equipped and taken shapes the next offer.
 */
#include "battle/weapons/player_weapons.h"

#include "battle/wall/player.h"
#include "foundation/helpers/list_extensions.h"
#include "player/profile/player_profile.h"
#include "player/upgrades/ingame_upgrade_manager.h"

using Ostrel::UpgradeType;
using Ostrel::WeaponUpgradeChoise;

namespace {

constexpr float kWallCardChance = 0.75f;

std::vector<WeaponBuff> BuffsOf(const Ostrel::IngameUpgrade& card) {
  std::vector<WeaponBuff> buffs;
  for (const auto& pair : card.upgradeValues) {
    if (!pair.IsEmpty()) buffs.push_back(pair.AsWeaponBuff());
  }
  return buffs;
}

}  // namespace

void PlayerWeapons::OnCreate() {
  Ostrel::PlayerProfile& profile = Ostrel::PlayerProfile::EnsureInitialized();
  weaponBucket_ = Resources::Load<Ostrel::Utils::PrefabBucket>(weaponBucketPath);
  // Without the bucket, EquipWeapon returns at once and no new weapons are offered.
  if (!weaponBucket_) Log::Error("Failed to load weapon bucket: {}", weaponBucketPath);
  loadoutSummary = profile.loadouts->GetActiveLoadout().GetLoadoutSummary();
}

void PlayerWeapons::EquipWeapon(std::string_view weaponID) {
  if (!weaponBucket_) return;
  const Asset<ObjectTemplate> prefab = weaponBucket_->Get(weaponID);
  if (!prefab) return Log::Error("weapon: {0}, not found in bucket {1}", weaponID, weaponBucketPath);
  auto* weapon = prefab->Instantiate(&object()).Get<WeaponBase>();
  if (!weapon) return Log::Error("weapon: {0}, is missing a weapon script", weaponID);

  // Must come before LoadStarBuffs: the recalculation there reads the base damage and library
  // stats that this sets.
  weapon->OnEquip();
  // OnEquip leaves this false when the player does not own the weapon, and such a weapon stays out
  // of the list.
  if (!weapon->isEquipped) return;
  weapon->weaponLine = weaponLine;
  weapon->LoadStarBuffs(&loadoutSummary);
  weapons.push_back(weapon);
  onWeaponsWasChanged.Raise();
}

void PlayerWeapons::EquipWeaponUpgrade(const WeaponUpgradeChoise& upgradeChoise) {
  // Recorded before the branches, so NumUpgradesOfType counts a card even if none of them acts on
  // it.
  weaponUpgrades.push_back(upgradeChoise);

  const Ostrel::IngameUpgrade* card = upgradeChoise.ingameUpgrade;
  if (upgradeChoise.isWeapon()) {
    EquipWeapon(upgradeChoise.id);
  } else if (card && upgradeChoise.isUpgrade()) {
    UpgradeWeapon(*card);
  } else if (card && upgradeChoise.isWall()) {
    for (const WeaponBuff& buff : BuffsOf(*card)) Game::NewPlayer::Player::Instance().ApplyIngameBuff(buff);
  }
}

void PlayerWeapons::UpgradeWeapon(const Ostrel::IngameUpgrade& card) {
  WeaponBase* weapon = card.libraryWeapon ? GetEquippedWeapon(card.libraryWeapon->ID) : nullptr;
  // A card for a weapon that is not equipped changes nothing, the counter included.
  if (!weapon) return;
  for (const WeaponBuff& buff : BuffsOf(card)) weapon->ApplyBuff(buff);
  // Goes up once per card, however many buffs the card holds.
  ++weapon->upgradeCounter;
}

std::vector<WeaponUpgradeChoise> PlayerWeapons::GetRandomWeaponUpgrades(int numUpgrades, bool includeWeapons,
                                                                        bool includeWallUpgrades) const {
  if (numUpgrades <= 0) return {};
  const auto& cards = Ostrel::IngameUpgradeManager::instance();

  std::vector<WeaponUpgradeChoise> offer = cards.GetWeaponUpgradeChoises(*this);
  // Weapon unlocks are offered only while there is a free slot, and only for owned weapons that
  // have a prefab and are not equipped yet.
  if (includeWeapons && weaponBucket_ && std::ssize(weapons) < maxWeaponCount) {
    for (const auto& item : Ostrel::PlayerProfile::instance().inventory->GetAvalibleWeapons()) {
      if (IsWeaponEquipped(*item) || !weaponBucket_->ContainsPrefab(item->libraryID)) continue;
      offer.push_back({.id = item->libraryID, .type = UpgradeType::WEAPON_UNLOCK});
    }
  }
  ArrayExtensions::Shuffle(offer);
  // Cuts or pads to the exact count. Asked for 3, a pool of 5 loses two at random thanks to the
  // shuffle, and a pool of 1 gains two fallbacks.
  offer.resize(numUpgrades, cards.GetFallbackUpgrade());

  if (includeWallUpgrades) {
    const auto wall = cards.GetRandomWallUpgrade(*this);
    // The wall card takes the place of a choice instead of adding one, so the count holds. It
    // comes after the resize, when each index below numUpgrades exists.
    if (wall && Random::Value() <= kWallCardChance) offer[Random::Range(0, numUpgrades)] = *wall;
  }
  return offer;
}

// The record of cards taken is kept, so their counts outlive the weapons.
void PlayerWeapons::RemoveAllWeapons() {
  for (const auto& weapon : weapons) weapon->object().Destroy();
  weapons.clear();
  onWeaponsWasChanged.Raise();
}

bool PlayerWeapons::IsWeaponEquipped(const Ostrel::InventoryItem& item) const {
  return HaveEquippedWeapon(item.libraryID);
}

WeaponBase* PlayerWeapons::GetEquippedWeapon(std::string_view id) const {
  for (WeaponBase* weapon : weapons) {
    if (weapon && weapon->inventoryItemID == id) return weapon;
  }
  return nullptr;
}

int PlayerWeapons::NumUpgradesOfType(std::string_view id) const {
  return static_cast<int>(std::ranges::count(weaponUpgrades, id, &WeaponUpgradeChoise::id));
}

int PlayerWeapons::UpgradeCounterOf(std::string_view weaponID) const {
  const WeaponBase* weapon = GetEquippedWeapon(weaponID);
  return weapon ? weapon->upgradeCounter : 0;
}

// No wall gives an empty result, which keeps it apart from a wall with no health left.
std::optional<float> PlayerWeapons::WallHealthFraction() const {
  const Game::NewPlayer::Player* wall = InstanceOf<Game::NewPlayer::Player>();
  return wall ? std::optional(wall->HealthPercent()) : std::nullopt;
}
