/*
 * Fills the popup for one owned weapon and carries out its upgrade. Setup stores the weapon and
 * its library entry, then rebuilds the price, stats and milestones from them, and a paid upgrade
 * runs it again for the new level. didUpgrade outlives these rebuilds: it tells the milestone rows
 * that an unlocking may be due, and Close passes it on in the popup's result.
 */
#include "menus/armory/weapon_info_popup.h"

#include <algorithm>

#include "foundation/helpers/list_extensions.h"
#include "foundation/helpers/scene_object_extensions.h"
#include "foundation/text.h"
#include "menus/menu_helpers.h"
#include "player/profile/player_profile.h"

namespace Ostrel {

using Utils::SceneObjectExtensions::DestroyChildrenImmediate;

void WeaponInfoPopup::Setup(ItemPtr weapon) {
  weaponItem = std::move(weapon);
  libWeapon = weaponItem->GetLibraryItem<LibraryWeapon>();

  Title->text = libWeapon->displayName;
  levelText->text = FormatText("Lv. {0}", weaponItem->level);
  description->text = libWeapon->description;
  icon->sprite = iconBucket->Get(libWeapon->iconName);
  blueprintIcon->sprite = iconBucket->Get(libWeapon->blueprintIconName());
  SetupPrice();
  SetupStats();
  SetupMilestones();
}

// The price is kept in upgradePrice, which OnClickUpgrade later spends, so the amount shown is the
// amount paid. With no price, the maxLevel object takes the place of the button and the costs, and
// the early return keeps the empty optional from being read.
void WeaponInfoPopup::SetupPrice() {
  upgradePrice = libWeapon->GetUpgradePrice(weaponItem->level);
  upgradeButton->SetActive(upgradePrice.has_value());
  pricesGO->SetActive(upgradePrice.has_value());
  maxLevel->SetActive(!upgradePrice);
  if (!upgradePrice) return;

  const PlayerWallet& wallet = *PlayerProfile::instance().wallet;
  goldCostText->text = PriceLine(wallet.GetAmount(CurrencyTypes::GOLD), upgradePrice->gold);
  blueprintCostText->text =
      PriceLine(wallet.GetAmount(CurrencyTypes::BLUEPRINTS, libWeapon->ID), upgradePrice->blueprints);
}

void WeaponInfoPopup::SetupStats() {
  DestroyChildrenImmediate(*statsContainer);
  for (const std::string& stat : libWeapon->GetAvalibleStats()) {
    AddStat(stat, libWeapon->GetStat(stat, weaponItem->level),
            libWeapon->GetStatNext(stat, weaponItem->level));
  }
}

// With an attack power of 200, a DMG of 150 becomes 300, and a gain of 10 becomes 20.
void WeaponInfoPopup::AddStat(std::string text, float value, float nextValue) {
  text = ReplaceAll(text, "_", " ");
  if (text == "DMG" || text == "DOT") {
    const auto attackPower = static_cast<float>(PlayerProfile::instance().inventory->GetTotalAttackPower());
    value = value / 100 * attackPower;
    nextValue = nextValue / 100 * attackPower;
  }
  AddStatRow().Set(std::move(text), value, nextValue);
}

void WeaponInfoPopup::AddStat(std::string text, int value, int nextValue) {
  AddStatRow().Set(std::move(text), value, nextValue);
}

WeaponStatEntry& WeaponInfoPopup::AddStatRow() {
  constexpr int kMostLinesShown = 3;

  auto& row = weaponStatEntryTemplate->Instantiate<WeaponStatEntry>(statsContainer);
  // The new row is already among the children. Five stats take (5 + 1) / 2 = 3 lines, a height of
  // 168; seven would take 4, but the view stays at 3. SetupStats destroys the old rows
  // immediately, so they do not count here.
  const int lines = std::min((CountChildren(*statsContainer) + 1) / 2, kMostLinesShown);
  statsViewportLayout->SetSizeDelta({statsViewportLayout->sizeDelta().x, lines * kStatLineHeight});
  return row;
}

int WeaponInfoPopup::CountChildren(const SceneObject& container) {
  return Utils::ListExtensions::CountIf(container.children(), &SceneObject::activeSelf);
}

// For a weapon at level 5, the milestone of level 4 is passed as already unlocked and that of
// level 5 is not, since the upgrade to 5 may just have reached it. Levels without a milestone get
// no row.
void WeaponInfoPopup::SetupMilestones() {
  DestroyChildrenImmediate(*milestoneContainer);
  for (int level = 1; level <= libWeapon->maxLevel(); ++level) {
    if (const Milestone* milestone = libWeapon->GetMilestoneAtLevel(level)) {
      milestoneEntryTemplate->Instantiate<WeaponMilestoneEntry>(milestoneContainer)
          .Setup(*milestone, level, weaponItem->level, weaponItem->level > level, didUpgrade);
    }
  }
}

void WeaponInfoPopup::OnClickUpgrade() {
  const Ostrel::Exchange exchange;
  PlayerProfile& profile = PlayerProfile::instance();
  if (upgradePrice && profile.wallet->Spend(*upgradePrice)) {
    ++weaponItem->level;
    profile.inventory->Save();
    // This must precede Setup, which hands the flag to the new milestone rows. The level is raised
    // earlier too, so that the price and stats are those of the new level.
    didUpgrade = true;
    Setup(weaponItem);
    animator->SetTrigger("upgrade");
  } else {
    ShowToast("You can't afford to upgrade");
  }
  PlayMenuClick();
}

void WeaponInfoPopup::Close() {
  WeaponInfoResult result;
  result.wasUpgraded = didUpgrade;
  ClosePopup(result);
}

}  // namespace Ostrel
