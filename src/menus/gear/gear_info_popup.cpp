/*
 * Shows one gear piece in detail and leaves the purchase to the GearIcon inside the popup. Setup
 * runs again after each upgrade, and RefreshUpgradePriceTexts works from the price and slot that
 * ShowGear has stored. Close reports whether there was an upgrade, which tells the icon that
 * opened the popup to refresh.
 */
#include "menus/gear/gear_info_popup.h"

#include "foundation/text.h"
#include "menus/gear/gear_states.h"
#include "menus/menu_helpers.h"
#include "player/profile/player_profile.h"

namespace Ostrel {

void GearInfoPopup::Setup(ItemPtr item) {
  if (item->itemType == ItemType::GEAR) {
    invItem = std::move(item);
    ShowGear(*invItem->GetLibraryItem<LibraryGear>());
  }
  RefreshUpgradePriceTexts();
}

void GearInfoPopup::ShowGear(const LibraryGear& libGear) {
  const int level = invItem->level;
  gearType = libGear.gearType;
  // Set first, since RefreshContent looks the piece up by its slot.
  gearIcon->gearSlot = gearType;
  gearIcon->RefreshContent();

  title->text = EnumName(gearType);
  levelText->text = ToText(level);
  attackText->text = ToText(libGear.GetAttackValue(level));
  ShowSlotPositions(starSummaryList, gearType);

  upgradePrice = libGear.GetUpgradePrice(level);
  upgradeButton->SetActive(level < libGear.maxLevel());
  maxLevel->SetActive(level >= libGear.maxLevel());
  materialDeck->SetState(SlotState(gearType));
}

void GearInfoPopup::RefreshUpgradePriceTexts() {
  priceInfo->SetActive(upgradePrice.has_value());
  if (!upgradePrice) return;

  const PlayerWallet& wallet = *PlayerProfile::instance().wallet;
  goldText->text = PriceLine(wallet.GetAmount(CurrencyTypes::GOLD), upgradePrice->gold);
  // Materials are counted for each slot, with the slot's name as the subtype.
  materialText->text =
      PriceLine(wallet.GetAmount(CurrencyTypes::MATERIALS, EnumName(gearType)), upgradePrice->materials);
}

void GearInfoPopup::OnClickUpgrade() {
  if (gearIcon->QuickUpgrade()) {
    // Never reset, so one success among several taps is enough for Close to report it.
    didUpgrade = true;
    // Setup takes the pointer by value, so it can be given the very member that it assigns.
    Setup(invItem);
  } else {
    ShowToast("You can't afford to upgrade");
  }
  PlayMenuClick();
}

void GearInfoPopup::Close() {
  GearInfoResult result;
  result.wasUpgraded = didUpgrade;
  ClosePopup(result);
}

}  // namespace Ostrel
