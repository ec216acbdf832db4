/*
 * Shows one star with its marks and opens the star's popup on a tap. Equipping from the popup
 * refreshes the gear icons and marks and saves the loadouts; closing it repeats this and then has
 * the surrounding GearMenu rebuild its list. Without a GearMenu above the icon, the page updates
 * are skipped.
 */
#include "menus/gear/inventory_item_icon.h"

#include "foundation/text.h"
#include "menus/gear/gear_menu.h"
#include "menus/gear/gear_states.h"
#include "menus/gear/star_info_popup.h"
#include "menus/popups/popup_manager.h"
#include "player/profile/player_profile.h"

namespace Ostrel {

void InventoryItemIcon::Setup(ItemPtr item, bool informativeOnly) {
  inventoryItem = std::move(item);
  this->informativeOnly = informativeOnly;

  iconDeck->SetState("icon" + ToText(inventoryItem->level));
  slotDeck->SetState(SlotState(loadoutSlot()));
  amountLabel->text = ToText(inventoryItem->level);
  amountLabel->object().SetActive(false);
  RefreshMarks();
}

void InventoryItemIcon::RefreshMarks() {
  // Must come before SetLocked, which reads whether this mark is shown. A star both locked and
  // equipped shows no lock.
  equipped->object().SetActive(ActiveLoadout().IsItemEquipped(*inventoryItem));
  SetLocked(inventoryItem->locked);
  newMarker->SetActive(!informativeOnly && inventoryItem->isNew);
}

void InventoryItemIcon::SetLocked(bool isLocked) {
  locked->object().SetActive(isLocked && !equipped->object().activeSelf());
}

void InventoryItemIcon::OnClick() {
  auto& popup = ShowPopup<StarInfoPopup>([self = Ref(this)](const auto&) {
    // The icon may be gone when the popup closes.
    if (self) self->OnStarInfoPopupClosed();
  });
  selected->SetActive(true);
  popup.SetPosition(RectOf(object()));
  popup.SetupItemInfo(inventoryItem, this, informativeOnly);
  popup.onStarWasEquipped.Subscribe(*this, &InventoryItemIcon::OnStarwasEquipped);

  // The first tap ends the star's newness for good, but an informative icon leaves the flag alone.
  if (inventoryItem->isNew && !informativeOnly) {
    const Exchange exchange;
    inventoryItem->isNew = false;
    PlayerProfile::instance().inventory->Save();
    RefreshMarks();
  }
}

void InventoryItemIcon::OnStarwasEquipped() {
  if (auto* menu = object().GetInParents<GearMenu>()) menu->RefreshGearIcons();
  RefreshMarks();
  PlayerProfile::instance().loadouts->Save();
}

void InventoryItemIcon::OnStarInfoPopupClosed() {
  OnStarwasEquipped();
  // The rebuild reuses icons, so this one may stand for another star afterwards; the selection
  // mark is removed in either case.
  if (auto* menu = object().GetInParents<GearMenu>()) menu->OnStarsChanged();
  selected->SetActive(false);
}

}  // namespace Ostrel
