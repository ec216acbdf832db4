// The store page of the main menu: it fills its sections from the two catalogs, and scrolls to them on
// request.
#pragma once

#include <functional>
#include <string_view>

#include "engine/canvas.h"
#include "foundation/assets/buckets.h"
#include "menus/shell/menu_page.h"
#include "player/wallet/currency.h"
#include "services/store/store_item_handler.h"

class CurrencyIconUniversal;

// Its routines run on the shell, because the page is inactive while another is shown.
class ShopMenu final : public MenuPage {
 public:
  // Waits only a little for the purchase service. Its products are added whenever it is ready, by a routine
  // on `behaviour`.
  Routine InitializeStoreItems(Ref<Component> behaviour, std::function<void()> callback);
  // Each waits for its source, and then builds all its widgets at once.
  Routine SetupInAppPurchases();
  Routine SetupCurrencyItems();
  Routine SetupStarChestItems();
  Routine SetupOffers();

  // Both open the page first.
  Routine ScrollToCurrencyStoreItem(Ostrel::CurrencyTypes type);
  Routine ScrollToIAPStoreItem();
  // "GOLD", "PLATINUM", "QF_CONSUMABLE" or "IAP".
  void ScrollToItem(std::string_view itemName);

  // The dot tells of a daily ad that is still to be had.
  void UpdateDots() override;
  bool anyDotVisible() const override { return adIsAvailable && !mainButton->isDisabled(); }

  void IAPPurchaseStarted() { LoadingScreen->SetActive(true); }
  void IAPPurchaseCompleted() { LoadingScreen->SetActive(false); }
  void IAPPurchaseFailed() { LoadingScreen->SetActive(false); }

  void CheckForVisibleOffers();

  Asset<ObjectTemplate> currencyPrefab;
  Asset<Ostrel::Utils::SpriteBucket> IAPSprites;  // by product
  Asset<ObjectTemplate> IAPItemPrefab;
  Asset<ObjectTemplate> CurrencyItemPrefab;
  Asset<ObjectTemplate> StarChestItemPrefab;
  Asset<Ostrel::Utils::PrefabBucket> OfferPrefabBucket;  // by offer
  Ref<SceneObject> OffersContent;                        // its parent is hidden while there is no offer
  Ref<SceneObject> StarChestContent;
  Ref<SceneObject> BlackMarketContent;
  Ref<SceneObject> GoldContent;
  Ref<SceneObject> PlatinumContent;
  Ref<SceneObject> InAppPurchaseContent;
  Ref<SceneObject> noProductsNotice;  // shown until there is a real-money product
  Ref<SceneObject> LoadingScreen;
  Ref<Ostrel::StoreItemHandler> storeItemHandler;

 private:
  Routine WaitForCatalog();
  Routine OpenPage();
  // Null for a type that the store does not sell.
  SceneObject* SectionForPacks(std::string_view type) const;

  bool adIsAvailable = false;
};
