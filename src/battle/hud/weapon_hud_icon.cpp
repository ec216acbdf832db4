/*
 * Shows one weapon in a slot. Init binds the weapon and its icon, and from then on each frame
 * reads its progress and upgrade count; a slot without a weapon skips the frame.
 */
#include "battle/hud/weapon_hud_icon.h"

#include "battle/weapons/weapon_base.h"
#include "player/profile/player_profile.h"

// Gives nullopt both for a weapon the player does not own and for an item with no weapon entry in
// the library.
std::optional<std::string> WeaponHudIcon::InventoryLookup(Game::Zamber::Symbol id) {
  const Ostrel::ItemPtr owned =
      Ostrel::PlayerProfile::instance().inventory->GetWeaponByID(id.AsDottedString());
  const auto* weapon = owned ? owned->GetLibraryItem<Ostrel::LibraryWeapon>() : nullptr;
  return weapon ? std::optional(weapon->iconName) : std::nullopt;
}

void WeaponHudIcon::OnCreate() {
  SetEmpty();
  if (!iconSprites) Log::Warning("AttackHudIcon: iconSprites (bucket) is null");
}

void WeaponHudIcon::Init(WeaponBase& playerWeapon) {
  Weapon = playerWeapon;
  ShowWeapon(true);
  iconImg->sprite = iconSprites ? iconSprites->Get(playerWeapon.libraryWeapon->blueprintIconName()) : nullptr;
}

void WeaponHudIcon::ShowWeapon(bool shown) {
  weaponGroup->SetActive(shown);
  // Hidden in both cases, so a newly bound weapon does not show an old number; OnFrame brings the
  // badge back once the count is above 0.
  upgradeBadge->SetActive(false);
}

void WeaponHudIcon::ShowUpgrades(int count) {
  upgradeBadge->SetActive(true);
  upgradeNumber->text = std::to_string(count);
}

void WeaponHudIcon::OnFrame() {
  if (!Weapon) return;
  durationImg->fillAmount = Clamp01(Weapon->durationProgress());
  // The active time goes first: the cooldown stays empty until the duration fill is back at 0.
  cooldownImg->fillAmount = durationImg->fillAmount > 0 ? 0 : Clamp01(Weapon->cooldownProgress());
  if (Weapon->upgradeCounter > 0) ShowUpgrades(Weapon->upgradeCounter);
}
