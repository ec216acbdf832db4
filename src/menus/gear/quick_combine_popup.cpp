/*
 * Draws the stars that each group would give up and, once confirmed, hands the same groups to the
 * inventory. Setup trims and keeps the groups, so OnClickCombine starts from what was drawn and
 * only takes stars away. New stars go to a claim popup, an empty result brings the requirement
 * toast, and the popup closes after either.
 */
#include "menus/gear/quick_combine_popup.h"

#include "menus/gear/inventory_item_icon.h"
#include "menus/menu_helpers.h"
#include "menus/popups/popup_manager.h"
#include "menus/rewards/claim_popups.h"
#include "player/profile/player_profile.h"

namespace Ostrel {

void QuickCombinePopup::ShowRequirement() { ShowToast("Requires 5 Stars of the same rarity and type"); }

void QuickCombinePopup::Setup(std::vector<QuickCombineGroup> groups) {
  quickCombineGroups = std::move(groups);
  for (SceneObject* icon : sacrificalStarsContainer->children()) icon->Destroy();
  for (QuickCombineGroup& group : quickCombineGroups) {
    // Cuts the list to the stars to be given up, so that the kept group and the icons made below
    // agree.
    group.itemList.resize(group.numItemsToSacrifice());
    for (const ItemPtr& star : group.itemList) {
      inventoryItemPrefab->Instantiate<InventoryItemIcon>(sacrificalStarsContainer).Setup(star, true);
    }
  }
}

void QuickCombinePopup::OnClickCombine() {
  const Ostrel::Exchange exchange;
  const PlayerProfile& profile = PlayerProfile::instance();
  for (QuickCombineGroup& group : quickCombineGroups) {
    std::erase_if(group.itemList, [&](const ItemPtr& star) {
      return star->locked || profile.loadouts->IsItemEquippedInAnyLoadout(*star);
    });
  }
  const std::vector<ItemPtr> newStars = profile.inventory->PreformQuickCombine(quickCombineGroups);
  if (newStars.empty()) {
    ShowRequirement();
  } else {
    ShowPopup<ClaimItemsPopup>().AddItems(newStars);
  }
  ClosePopup();
}

}  // namespace Ostrel
