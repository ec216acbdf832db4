/*
 * Builds the store's widgets from the item catalog and from the purchase service's products, each
 * kind in a routine that first waits for its source. InitializeStoreItems runs the catalog's
 * routines one after another, then the callback, while the real-money products follow on a routine
 * of their own. A discount takes the place of its regular pack before a widget is made. Scrolling
 * and the dot later work on the widgets found in the sections, so they depend on what has been
 * built by then.
 */
#include "menus/store/shop_menu.h"

#include <algorithm>

#include "foundation/text.h"
#include "menus/icons/currency_icon_universal.h"
#include "menus/popups/popup_manager.h"
#include "menus/rewards/claim_popups.h"
#include "menus/scroll_to_scene_object.h"
#include "menus/shell/main_menu.h"
#include "menus/store/pack_discounts.h"
#include "menus/store/store_currency_item.h"
#include "menus/store/store_iap_item.h"
#include "menus/store/store_offer_item.h"
#include "menus/store/store_star_chest_item.h"
#include "player/profile/player_profile.h"
#include "services/store/in_app_purchase_handler.h"

using Ostrel::CurrencyTypes;
using Ostrel::InAppPurchaseHandler;
using Purchasing::Product;

namespace {

constexpr float kPollSeconds = 1;
// With a poll each second, the rest of the store is held up for about 3 seconds at most.
constexpr int kPurchaseServicePolls = 3;
constexpr float kPageOpeningSeconds = 0.25f;

// A catalog entry that `initialize` finds malformed costs only its own widget.
template <class Item, class Initialize>
void AddWidget(const ObjectTemplate& prefab, SceneObject& section, const std::string& id,
               Initialize initialize) {
  Item& item = prefab.Instantiate<Item>(&section);
  item.object().name = id;
  try {
    initialize(item);
  } catch (const FormatError& fault) {
    Log::Error("Left out the store's entry '{}': {}", id, fault.what());
    // Removed at once, because a caller may go on to count the section's children, as the notice
    // for missing products does. Faults other than FormatError are not caught and end the whole
    // routine.
    item.object().DestroyImmediate();
  }
}

// For a purchase that no widget is waiting for, such as one paid just before the game was last closed.
bool GrantPendingPurchase(const Product& product) {
  const Ostrel::Exchange exchange;
  const std::optional<int> energy = StoreIAPItem::EnergyIn(product);
  // A product without energy is left ungranted, and false reports that to the caller.
  if (!energy) return false;
  Ostrel::PlayerProfile::instance().wallet->GainCurrency(*energy, CurrencyTypes::ENERGY);
  // The energy is in the wallet by now, so leaving out the popup while the main menu is hidden
  // costs the player nothing.
  if (const MainMenu* menu = MainMenu::Instance(); menu && menu->mainMenuVisible) {
    Ostrel::ClaimItemsPopup::ShowOrAddToOpen().AddCurrency(CurrencyTypes::ENERGY, *energy);
  }
  return true;
}

}  // namespace

Routine ShopMenu::InitializeStoreItems(Ref<Component> behaviour, std::function<void()> callback) {
  for (int poll = 0; poll < kPurchaseServicePolls && !InAppPurchaseHandler::Initialized(); ++poll) {
    co_await Seconds(kPollSeconds);
  }
  // Started but not awaited: this routine waits for the purchase service without a limit, and
  // awaiting it would keep back the other sections and the callback for as long.
  behaviour->StartRoutine(SetupInAppPurchases());
  co_await SetupCurrencyItems();
  co_await SetupStarChestItems();
  co_await SetupOffers();
  if (callback) callback();
}

Routine ShopMenu::WaitForCatalog() {
  while (!storeItemHandler->Initialized()) co_await Seconds(kPollSeconds);
}

Routine ShopMenu::SetupInAppPurchases() {
  while (!InAppPurchaseHandler::Initialized()) co_await Seconds(kPollSeconds);

  // A copy, so that sorting leaves the service's own list in its order.
  std::vector<Product> products = *InAppPurchaseHandler::Products();
  std::ranges::stable_sort(products, {}, &Product::localizedPrice);
  for (const Product& product : products) {
    const std::string& id = product.definition.id;
    // The test for energy is also what lets StoreIAPItem::Initialize take the amount without
    // checking for it.
    if (IsDiscountID(id) || !StoreIAPItem::EnergyIn(product)) continue;
    AddWidget<StoreIAPItem>(*IAPItemPrefab, *InAppPurchaseContent, id, [&](StoreIAPItem& item) {
      item.Initialize(product, IAPSprites->Get(id),
                      currencyPrefab->Instantiate<CurrencyIconUniversal>(item.Icon));
      item.OnIAPurchaseStarted.Subscribe(*this, &ShopMenu::IAPPurchaseStarted);
      item.OnIAPurchaseCompleted.Subscribe(*this, &ShopMenu::IAPPurchaseCompleted);
      item.OnIAPurchaseFailed.Subscribe(*this, &ShopMenu::IAPPurchaseFailed);
    });
  }
  // Goes by the widgets, not the products, since those skipped or left out as malformed add no
  // child.
  noProductsNotice->SetActive(InAppPurchaseContent->childCount() == 0);
  InAppPurchaseHandler::GrantPendingPurchases(*this, GrantPendingPurchase);
}

Routine ShopMenu::SetupCurrencyItems() {
  co_await WaitForCatalog();
  for (const auto& group : storeItemHandler->GetCurrencyProducts()) {
    SceneObject* section = SectionForPacks(group.type);
    if (!section) continue;
    for (const PackOnSale& pack : PacksOnSale(group.products)) {
      // The widget takes its ID, cost and quantity from the shown entry, so a discount is sold
      // under its own ID. The regular entry serves only for the percentage, and that is worked out
      // inside the initializer, where a malformed regular cost leaves out just this widget.
      const auto& entry = pack.shown;
      AddWidget<StoreCurrencyItem>(*CurrencyItemPrefab, *section, entry.id, [&](StoreCurrencyItem& item) {
        item.Initialize(entry.id, group.type, entry.cost, entry.titel, entry.quantity,
                        currencyPrefab->Instantiate<CurrencyIconUniversal>(item.Icon),
                        pack.DiscountPercentage());
      });
    }
  }
}

SceneObject* ShopMenu::SectionForPacks(std::string_view type) const {
  // Compared exactly, so upper case finds no section here, although StoreCurrencyItem reads the
  // same type in either case.
  constexpr std::string_view kBlackMarketTypes[] = {"blueprints", "materials", "tech", "qf_consumable"};
  if (type == "platinum") return PlatinumContent;
  if (type == "gold") return GoldContent;
  if (std::ranges::count(kBlackMarketTypes, type) > 0) return BlackMarketContent;
  return nullptr;
}

Routine ShopMenu::SetupStarChestItems() {
  co_await WaitForCatalog();
  for (const auto& chest : storeItemHandler->GetChestProducts()) {
    AddWidget<StoreStarChestItem>(*StarChestItemPrefab, *StarChestContent, chest.id, [&](auto& item) {
      item.Initialize(chest.id, chest.title, chest.icon, chest.cost1, chest.cost2, chest.ad, chest.attempts,
                      chest.dropchance);
    });
  }
}

Routine ShopMenu::SetupOffers() {
  co_await WaitForCatalog();
  for (const auto& offer : storeItemHandler->GetOffers()) {
    const auto prefab = OfferPrefabBucket->Get(offer.id);
    // An offer without a prefab is passed over without a log entry.
    if (!prefab) continue;
    AddWidget<StoreOfferItem>(*prefab, *OffersContent, offer.id, [&](StoreOfferItem& item) {
      item.Initialize(offer.id, offer.title, offer.cost, StoreOfferItem::IsBought(offer.id));
    });
  }
  // Comes after the loop, so that it judges the finished section, and also hides it when no offer
  // was added.
  CheckForVisibleOffers();
}

void ShopMenu::CheckForVisibleOffers() {
  // Only children with a StoreOfferItem count, so other objects in the section cannot keep it
  // open.
  const bool anyVisible = std::ranges::any_of(OffersContent->children(), [](const SceneObject* child) {
    return child->activeSelf() && child->Get<StoreOfferItem>();
  });
  OffersContent->parent()->SetActive(anyVisible);
}

Routine ShopMenu::OpenPage() {
  // Presses the tab as the player would. The pause of a quarter second afterwards lets the page
  // open before a caller scrolls in it.
  mainButton->OnClick();
  co_await Seconds(kPageOpeningSeconds);
}

Routine ShopMenu::ScrollToCurrencyStoreItem(CurrencyTypes type) {
  co_await OpenPage();
  Log::Info("TYPE: {}", type);
  // The currency's text has to match a section name in ScrollToItem. For any other currency the
  // page opens but does not scroll.
  ScrollToItem(ToText(type));
}

Routine ShopMenu::ScrollToIAPStoreItem() {
  co_await OpenPage();
  ScrollToItem("IAP");
}

void ShopMenu::ScrollToItem(std::string_view itemName) {
  const std::pair<std::string_view, SceneObject*> sections[] = {{"GOLD", GoldContent},
                                                                {"PLATINUM", PlatinumContent},
                                                                {"QF_CONSUMABLE", BlackMarketContent},
                                                                {"IAP", InAppPurchaseContent}};
  for (const auto& [name, section] : sections) {
    // An empty section is skipped because the scroll aims at its first child. An unknown name
    // matches nothing and leaves the scroller alone.
    if (name != itemName || section->childCount() == 0) continue;
    const Ref scroller = object().Get<ScrollToSceneObject>();
    scroller->target = RectOf(section->child(0));
    scroller->ScrollToTargetObject();
  }
}

void ShopMenu::UpdateDots() {
  // Cleared first, since the loop can only turn it on; otherwise a dot would outlast its ad.
  adIsAvailable = false;
  for (const auto& section : {StarChestContent, BlackMarketContent, GoldContent, PlatinumContent}) {
    adIsAvailable |= std::ranges::any_of(section->children(), [](const SceneObject* widget) {
      const auto* product = widget->Get<StoreProduct>();
      // Does not ask whether an ad is loaded, as DailyAdIsReady does, so the dot does not come and
      // go with loading.
      return product && product->hasAdCost && product->PlayerAllowedToViewAd();
    });
  }
}
