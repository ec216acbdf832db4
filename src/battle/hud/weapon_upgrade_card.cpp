/*
 * Fills a card from an upgrade choice and plays its closing animation. Offer selects the icon,
 * texts and number by the kind of choice and passes them to Init, which writes the widgets.
 * PlayAnimation later sets a trigger, and the animation's end event comes back through
 * OnAnimationComplete to the callback.
 */
#include "battle/hud/weapon_upgrade_card.h"

#include "battle/weapons/player_weapons.h"
#include "engine/animation/animator.h"
#include "player/profile/player_profile.h"

using Ostrel::LibraryWeapon;
using Ostrel::UpgradeType;

void WeaponUpgradeCard::Offer(const Ostrel::WeaponUpgradeChoise& choice, const PlayerWeapons& weapons) {
  weaponUpgrade = choice;
  const Ostrel::IngameUpgrade* upgrade = choice.ingameUpgrade;
  const Ostrel::ItemPtr owned =
      choice.isWeapon() ? Ostrel::PlayerProfile::instance().inventory->GetWeaponByID(choice.id) : nullptr;
  const LibraryWeapon* unlocked = owned ? owned->GetLibraryItem<LibraryWeapon>() : nullptr;

  std::string ownerIcon;
  if (unlocked) {
    Init(unlocked->iconName, "Unlock Weapon", unlocked->displayName, choice.type, 1);
  } else if (upgrade && (choice.isUpgrade() || choice.isWall())) {
    // The owner is the part of the ID before its first dot, so "bow.speed" would give "bow"; an ID
    // without a dot is taken whole.
    const std::string owner = upgrade->ID.substr(0, upgrade->ID.find('.'));
    const WeaponBase* weapon = weapons.GetEquippedWeapon(std::string(LibraryWeapon::kIDPrefix) + owner);
    // The number is the level this pick leads to: a weapon upgraded twice shows 3. If no equipped
    // weapon matches, it is 1, and the owner's name serves as the icon name.
    Init(upgrade->icon, upgrade->displayName, upgrade->description, choice.type,
         weapon ? weapon->upgradeCounter + 1 : 1);
    ownerIcon = weapon ? weapon->libraryWeapon->iconName : owner;
  } else {
    Init("missing", "Useless Upgrade", "This upgrade doesn't do anything", choice.type, 1);
  }
  // Set on every path, so a card used again does not keep the owner's icon of its last offer.
  ownerImg->sprite = iconSprites->Get(ownerIcon);
}

void WeaponUpgradeCard::Init(std::string_view attackID, std::string upgradeID, std::string desc,
                             UpgradeType upgradeType, int upgradeNum) {
  if (attackID.empty()) return;
  iconImg->sprite = iconSprites->Get(attackID);
  upgradeName->text = std::move(upgradeID);
  upgradeDescription->text = std::move(desc);

  const bool unlock = upgradeType == UpgradeType::WEAPON_UNLOCK;
  typeGroup->SetActive(unlock || upgradeType == UpgradeType::WEAPON_UPGRADE);
  typeDeck->SetState(unlock ? "Unlock" : "Upgrade");
  upgradeNumber->text = std::to_string(upgradeNum);
}

void WeaponUpgradeCard::PlayAnimation(bool chosen) {
  if (Animator* animator = object().Get<Animator>()) animator->SetTrigger(chosen ? "Chosen" : "NotChosen");
}

void WeaponUpgradeCard::OnAnimationComplete() {
  if (animationComplete) animationComplete();
}
