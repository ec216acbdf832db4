/*
 * Shows one weapon's name, level and upgrade progress, or the level that unlocks it. Setup binds
 * the card to a library weapon and the player's item, and RefreshProgress redraws from those two
 * when the wallet changes while the card is enabled. A click opens the info popup, and an upgrade
 * made there is passed on through onUpgraded.
 */
#include "menus/armory/weapon_card.h"

#include <algorithm>

#include "foundation/text.h"
#include "menus/armory/weapon_info_popup.h"
#include "menus/menu_helpers.h"
#include "menus/popups/popup_manager.h"
#include "player/profile/player_profile.h"

namespace Ostrel {
namespace {

constexpr Color kMaxLevelColor{0.36f, 1, 0.455f, 1};

}  // namespace

void WeaponCard::OnEnable() {
  PlayerProfile::instance().wallet->onWalletDidChange.Subscribe(*this, &WeaponCard::RefreshProgress);
}

void WeaponCard::OnDisable() { PlayerProfile::instance().wallet->onWalletDidChange.Unsubscribe(*this); }

void WeaponCard::Setup(const LibraryWeapon& weapon) {
  libWeapon = &weapon;
  weaponItem = PlayerProfile::instance().inventory->GetWeaponByID(weapon.ID);
  nameText->text = weapon.displayName;
  locked->SetActive(isLocked());
  levelText->object().SetActive(!isLocked());
  if (isLocked()) {
    unlockAtText->text = FormatText("Unlock at level {0}", weapon.unlockLevel);
    // A locked card stops here, before the level of weaponItem is read.
    return;
  }
  icon->sprite = iconBucket->Get(weapon.iconName);
  levelText->text = FormatText("Lv. {0}", weaponItem->level);
  RefreshProgress();
}

void WeaponCard::RefreshProgress() {
  const PlayerWallet& wallet = *PlayerProfile::instance().wallet;
  const auto price = isLocked() ? std::nullopt : libWeapon->GetUpgradePrice(weaponItem->level);
  animator->SetBool("CanUpgrade", price && wallet.CanAfford(*price));
  if (isLocked()) return;

  // No price for an unlocked weapon is taken as the maximum level.
  if (!price) {
    progressText->text = "MAX";
    progress->fillAmount = 1;
    progress->color = kMaxLevelColor;
    return;
  }
  const int owned = wallet.GetAmount(CurrencyTypes::BLUEPRINTS, libWeapon->ID);
  progressText->text = FormatText("{0}/{1}", owned, price->blueprints);
  // 15 of 20 blueprints fill 0.75, 30 of 20 stay at 1, and a price without blueprints counts as
  // full instead of dividing by zero.
  progress->fillAmount =
      price->blueprints > 0 ? std::clamp(static_cast<float>(owned) / price->blueprints, 0.0f, 1.0f) : 1;
}

void WeaponCard::OnClick() {
  if (isLocked()) return;
  PlayMenuClick();
  // The card is held by a Ref and tested, because it may be gone by the time the popup closes. A
  // result of another type, or one that reports no upgrade, is ignored.
  const auto onClosed = [card = Ref(this)](const Popup::Results& result) {
    const auto* info = dynamic_cast<const WeaponInfoPopup::WeaponInfoResult*>(&result);
    if (!card || !info || !info->wasUpgraded) return;
    card->Setup(*card->libWeapon);
    card->onUpgraded.Raise();
  };
  ShowPopup<WeaponInfoPopup>(onClosed).Setup(weaponItem);
}

}  // namespace Ostrel
