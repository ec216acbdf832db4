/*
 * Shows one card per library weapon and sells research, which raises a random owned weapon of the
 * lowest level by one. The price in TECH is that lowest level itself. While enabled, the menu
 * follows the player's level-ups and the wallet. A weapon's new level reaches the cost and the
 * dots through OnWeaponLevelChanged, which both the research and a card's onUpgraded lead to.
 */
#include "menus/armory/armory_menu.h"

#include <algorithm>

#include "foundation/helpers/list_extensions.h"
#include "foundation/helpers/scene_object_extensions.h"
#include "menus/armory/weapon_card.h"
#include "menus/menu_helpers.h"
#include "menus/popups/popup_manager.h"
#include "menus/shell/main_menu.h"
#include "menus/store/refill_popups.h"
#include "player/profile/player_profile.h"
#include "services/ads/rewarded_ads.h"

namespace Ostrel {
namespace {

// Start value for the minimum, and so also the research price while no weapon is owned.
constexpr int kLevelWithoutWeapons = 999;

PlayerWallet& Wallet() { return *PlayerProfile::instance().wallet; }

// In the library's order.
std::vector<ItemPtr> OwnedWeapons() {
  std::vector<ItemPtr> owned;
  for (const LibraryWeapon& weapon : ItemLibrary::instance().weaponList) {
    if (ItemPtr item = PlayerProfile::instance().inventory->GetWeaponByID(weapon.ID)) owned.push_back(item);
  }
  return owned;
}

}  // namespace

void ArmoryMenu::OnEnable() {
  RefreshWeaponList();
  RefreshResearchCost();
  PlayerProfile::instance().OnLevelUp.Subscribe(*this, &ArmoryMenu::RefreshWeaponList);
  Wallet().onWalletDidChange.Subscribe(*this, &ArmoryMenu::RefreshResearchCost);
}

void ArmoryMenu::OnDisable() {
  PlayerProfile::instance().OnLevelUp.Unsubscribe(*this);
  Wallet().onWalletDidChange.Unsubscribe(*this);
}

void ArmoryMenu::RefreshWeaponList() {
  const int numWeapons = ItemLibrary::instance().numWeapons();
  // The cards are rebuilt only when their number is off; otherwise they are reused and just filled
  // again, as in OnEnable once OnCreate has built them.
  if (std::ssize(weaponCards) != numWeapons) {
    Utils::SceneObjectExtensions::DestroyChildren(cardListParent->object());
    weaponCards.clear();
    for (int i = 0; i < numWeapons; ++i) {
      auto& card = weaponCardPrefab->Instantiate<WeaponCard>(&cardListParent->object());
      card.onUpgraded.Subscribe(*this, &ArmoryMenu::OnWeaponLevelChanged);
      weaponCards.emplace_back(card);
    }
  }
  QuickRefresh();
}

void ArmoryMenu::QuickRefresh() {
  const ItemLibrary& library = ItemLibrary::instance();
  // Card i belongs to library weapon i. at() throws when there are fewer cards than weapons, so
  // RefreshWeaponList must have run for the current library.
  for (int i = 0; i < library.numWeapons(); ++i) weaponCards.at(i)->Setup(*library.GetWeaponByIdx(i));
}

int ArmoryMenu::FindLowestWeaponLevel() const {
  int lowest = kLevelWithoutWeapons;
  for (const ItemPtr& weapon : OwnedWeapons()) lowest = std::min(lowest, weapon->level);
  return lowest;
}

void ArmoryMenu::RefreshResearchCost() {
  researchCostText->text = PriceLine(Wallet().GetAmount(CurrencyTypes::TECH), techCost());
}

void ArmoryMenu::OnClickResearch() {
  const Ostrel::Exchange exchange;
  PlayMenuClick();
  // Kept in a local, since a successful upgrade can raise techCost(): with owned weapons at levels
  // 3 and 5 it is 3 before and 4 after.
  const int cost = techCost();
  if (!Wallet().CanAfford(cost, CurrencyTypes::TECH)) return ShowToast("You can't afford to reseach");

  // A failed Spend skips the upgrade, and a failed upgrade gives back the same amount that was
  // spent.
  if (Wallet().Spend(cost, CurrencyTypes::TECH) && !UpgradeRandomLowestLevelWeapon()) {
    Wallet().GainCurrency(cost, CurrencyTypes::TECH);
    ShowToast("No weapon avalible for upgrade");
  }
  OnWeaponLevelChanged();
}

bool ArmoryMenu::UpgradeRandomLowestLevelWeapon() {
  const int lowest = FindLowestWeaponLevel();
  std::vector<ItemPtr> candidates = OwnedWeapons();
  std::erase_if(candidates, [&](const ItemPtr& weapon) {
    // Only the lowest level counts: with one weapon at level 5 of 5 and another at 7 of 10, no
    // candidate is left.
    return weapon->level != lowest || weapon->level >= weapon->GetLibraryItem<LibraryWeapon>()->maxLevel();
  });
  if (candidates.empty()) return false;

  ArrayExtensions::Shuffle(candidates);
  const ItemPtr& chosen = candidates.front();
  ++chosen->level;
  PlayerProfile::instance().inventory->Save();
  for (WeaponCard* card : weaponCards) {
    if (!card->IsCardFor(chosen)) continue;
    card->Setup(*chosen->GetLibraryItem<LibraryWeapon>());
    card->OnWasUpgradedWithResearch();
  }
  return true;
}

void ArmoryMenu::OnWeaponLevelChanged() {
  RefreshResearchCost();
  if (MainMenu* menu = MainMenu::Instance()) menu->UpdateAllDots();
}

void ArmoryMenu::OnClickBuyMoreTech() {
  PlayMenuClick();
  ShowPopup<BuyTechPopup>().Initialize("platinum,250", "Get Tech", 1);
}

void ArmoryMenu::UpdateDots() {
  techDot->SetActive(RewardedAds::Instance().AdsLoaded &&
                     MainMenu::PlayerAllowedToViewAd(StoreTechItem::kID));
  researchDot->SetActive(Wallet().CanAfford(techCost(), CurrencyTypes::TECH));
  // Must come last, because anyDotVisible() reads the two dots set above.
  armoryDot->SetActive(anyDotVisible());
}

}  // namespace Ostrel
