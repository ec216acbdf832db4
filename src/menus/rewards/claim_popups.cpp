/*
 * Fills popups with an icon for each thing received, and for Grant credits the wallet as well.
 * Listed experience sets `hasExp`, which both ways of closing pass on to the main menu's
 * `showLvlUp`.
 */
#include "menus/rewards/claim_popups.h"

#include "menus/gear/inventory_item_icon.h"
#include "menus/icons/currency_icon_universal.h"
#include "menus/icons/exp_icon.h"
#include "menus/menu_helpers.h"
#include "menus/popups/popup_manager.h"
#include "menus/shell/main_menu.h"
#include "player/profile/player_profile.h"

namespace Ostrel {

void ClaimPopup::OnCreate() {
  for (SceneObject* sample : claimableItemsContainer->children()) sample->Destroy();
}

void ClaimPopup::AddCurrencyIcon(CurrencyTypes currency, int amount, std::string subType, bool animation) {
  currencyPrefab->Instantiate<CurrencyIconUniversal>(claimableItemsContainer)
      .Setup(currency, amount, std::move(subType), animation);
}

ClaimItemsPopup& ClaimItemsPopup::ShowOrAddToOpen() {
  for (const Ref<Popup>& open : PopupManager::instance()->activePopups) {
    auto* claim = dynamic_cast<ClaimItemsPopup*>(open.get());
    // A popup that plays its closing animation is still in `activePopups`, but an icon added now
    // would vanish with it.
    if (claim && !claim->closing_) return *claim;
  }
  return ShowPopup<ClaimItemsPopup>();
}

void ClaimItemsPopup::AddItems(std::span<const ItemPtr> itemList) {
  for (const ItemPtr& item : itemList) AddItem(item);
}

void ClaimItemsPopup::AddItem(const ItemPtr& item) {
  // Empty pointers and items other than stars are dropped silently.
  if (!item || item->itemType != ItemType::STAR) return;
  starItemPrefab->Instantiate<InventoryItemIcon>(claimableItemsContainer).Setup(item, true);
}

void ClaimItemsPopup::AddCurrency(CurrencyTypes currency, int amount, std::string subType) {
  AddCurrencyIcon(currency, amount, std::move(subType), false);
}

void ClaimItemsPopup::AddExp(int amount) {
  expIconPrefab->Instantiate<ExpIcon>(claimableItemsContainer).Setup(amount);
  hasExp = true;
}

// The icon and the wallet get the same amount, so a caller must not add the icon itself as well.
void ClaimItemsPopup::Grant(CurrencyTypes currency, int amount, const std::string& subType) {
  if (amount <= 0) return;
  AddCurrency(currency, amount, subType);
  PlayerProfile::instance().wallet->GainCurrency(amount, currency, subType);
}

void ClaimItemsPopup::GrantRandomMaterials(int amount) {
  // Tested here too, so that no material is drawn for an amount of 0.
  if (amount > 0) Grant(CurrencyTypes::MATERIALS, amount, PlayerInventory::GetRandomMaterialID());
}

void ClaimItemsPopup::GrantRandomBlueprints(int amount) {
  const PlayerInventory& inventory = *PlayerProfile::instance().inventory;
  if (amount > 0) Grant(CurrencyTypes::BLUEPRINTS, amount, inventory.GetRandomBlueprintID());
}

void ClaimItemsPopup::ClosePopup() {
  // Set before the base call, which runs the opener's callback. This is an assignment: a list
  // without experience clears the flag.
  if (MainMenu* menu = MainMenu::Instance()) menu->showLvlUp = hasExp;
  Popup::ClosePopup();
}

void ClaimItemsPopup::ForceClose() {
  // Here a flag that is already raised survives. Popup::ForceClose does not pass through the
  // ClosePopup above, so the flag has to be set here as well.
  if (MainMenu* menu = MainMenu::Instance()) menu->showLvlUp |= hasExp;
  Popup::ForceClose();
}

void ClaimCurrenciesPopup::AddCurrency(CurrencyTypes type, int amount, std::string subType) {
  AddCurrencyIcon(type, amount, std::move(subType), true);
}

void ClaimCurrenciesPopup::PlayCloseAnimation() {
  PlayMenuClick();
  animator->SetTrigger("hide");
}

}  // namespace Ostrel
