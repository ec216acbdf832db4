/*
 * Checks what the store page shows: which cards stand in which section, in what order, and what
 * becomes of bad or missing data. A test that needs its own catalogue or dead services sets them
 * up before it opens the store, because the page is built from what it finds then. Sections are
 * compared through the names of their child objects, which are the product ids, and rejected
 * entries through the errors they leave.
 */
#include <numeric>
#include <set>

#include "app/store_test.h"
#include "menus/store/store_product.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

class StorePage : public StoreTest {
 protected:
  static std::vector<std::string> Cards(const SceneObject& section) {
    std::vector<std::string> ids;
    for (const SceneObject* card : section.children()) ids.push_back(card->name);
    return ids;
  }

  // The scroll view counts from the bottom, so 0 here becomes 1, the top, and 1 becomes 0, the
  // end.
  void ScrollTo(float fractionFromTop) {
    Shop().object().GetInChildren<ScrollView>()->SetNormalizedPosition({0, 1 - fractionFromTop});
    driver.Wait(0.1f);
  }
};

TEST_F(StorePage, TheShippedCatalogIsShownWholeAndEveryPriceCanBeEarned) {
  OpenStore();
  for (const int third : {0, 1, 2, 3}) {
    ScrollTo(static_cast<float>(third) / 3);
    Look(fmt::format("store-page{}", third));
  }

  // Collects the currencies that some product hands out in a quantity above zero. A price in a
  // currency outside this set could not be earned by buying in the store.
  std::set<Ostrel::CurrencyTypes> sold;
  const auto products = Shop().object().GetAllInChildren<StoreProduct>();
  for (const StoreProduct* product : products) {
    if (product->PurchaseQuantity > 0) sold.insert(product->ProductCurrencyType);
  }
  for (const StoreProduct* product : products) {
    EXPECT_TRUE(sold.contains(product->CostCurrencyType)) << product->ID;
  }

  for (const auto& chest : Shop().storeItemHandler->GetChestProducts()) {
    EXPECT_NEAR(std::reduce(chest.dropchance.begin(), chest.dropchance.end()), 100, 0.001) << chest.id;
    TapOn(chest.id, "Showcase");
    Look("store-" + chest.id);
    driver.Back();
  }
}

TEST_F(StorePage, ADiscountReplacesOnlyItsOwnPackAndBadEntriesAreLeftOut) {
  WriteDataFile(kCatalogPath, R"({
    "storeCurrencyProducts": [
      {"type": "stamina", "products": [{"id": "unplaced", "cost": "gold,1", "enabled": true}]},
      {"type": "gold", "products": [
        {"id": "gold_1", "cost": "platinum,5,AD", "enabled": true},
        {"id": "gold_1_discount", "cost": "platinum,1", "enabled": false},
        {"id": "bad_pack", "cost": "pebbles,5", "enabled": true},
        {"id": "gold_10", "cost": "platinum,3", "enabled": true},
        {"id": "gold_10_discount", "cost": "platinum,2", "enabled": true},
        {"id": "off", "cost": "platinum,9"},
        {"id": "off_discount", "cost": "platinum,8", "enabled": true},
        {"id": "dear", "cost": "platinum,9", "enabled": true},
        {"id": "dear_discount_2", "cost": "platinum,12", "enabled": true}]}],
    "starChests": [
      {"id": "bad_chest", "cost1": "gold,1", "cost2": "gold,9", "attempts": "10,4"},
      {"id": "chest", "cost1": "gold,1", "cost2": "gold,9,10", "attempts": "10,4"}],
    "offers": [{"id": "offer_fastforward", "cost": "gold"}, {"id": "offer_other", "cost": "gold,1"}]})");
  OpenStore();

  EXPECT_THAT(TakeErrors(),
              ElementsAre(HasSubstr("bad_pack"), HasSubstr("bad_chest"), HasSubstr("offer_fastforward")));
  // gold_1 stays because its discount is disabled. gold_10 and dear give way to their discounts,
  // with or without a number after the suffix. off is not enabled, so its discount has nothing to
  // replace and is left out too.
  EXPECT_THAT(Cards(*Shop().GoldContent), ElementsAre("gold_1", "gold_10_discount", "dear_discount_2"));
  EXPECT_THAT(Cards(*Shop().StarChestContent), ElementsAre("chest"));
  EXPECT_THAT(Cards(*Shop().BlackMarketContent), IsEmpty());
  // From 3 down to 2 is a third off, shown as 33%. dear goes from 9 up to 12, so its replacement
  // carries no sale sign.
  EXPECT_TRUE(driver.Sees("33% off"));
  EXPECT_FALSE(Part("dear_discount_2", "Sale").activeSelf());
  EXPECT_FALSE(driver.Sees("Special Offers"));
  EXPECT_FALSE(MainMenu::Instance()->shopDot->activeSelf());
}

TEST_F(StorePage, OnlyEnergyProductsAreListedFromCheapToDear) {
  WriteDataFile("Store/IAPProductCatalog.json", R"({"products": [
    {"id": "dear", "payouts": [{"st": "Energy", "q": 100.7}]},
    {"id": "cheap", "payouts": [{"st": "Energy", "q": 1}]},
    {"id": "cheap_discount", "payouts": [{"st": "Energy", "q": 1}]},
    {"id": "gems", "payouts": [{"st": "Gems", "q": 1}]},
    {"id": "empty"}]})");
  WriteDataFile(LocalPurchases::kListingsPath, R"({"listings": [
    {"id": "dear", "price": 10}, {"id": "cheap", "price": 2}, {"id": "cheap_discount", "price": 1},
    {"id": "gems", "price": 1}, {"id": "empty", "price": 1}]})");
  OpenStore();
  // Sorted by the listed price, 2 before 10, against the order in the catalogue. The other three
  // are left out although they have listings.
  EXPECT_THAT(Cards(*Shop().InAppPurchaseContent), ElementsAre("cheap", "dear"));
  TapOn("dear");
  EXPECT_TRUE(driver.Sees("100.7"));
  Press("Buy");
  // The fraction is shown but not granted, and the balance has changed before any Claim is
  // pressed.
  EXPECT_EQ(Held(ENERGY), 100);
}

TEST_F(StorePage, WorksOfflineAndFillsUpWhenTheServicesComeBack) {
  options.servicesOffline = true;
  OpenStore();
  Look("store-offline-top");
  EXPECT_FALSE(driver.Sees("Free"));
  ScrollTo(1);
  Look("store-offline-end");
  EXPECT_TRUE(driver.Sees("Energy packs are not available"));
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("because analytics is not enabled")));

  // The store stays open, so the page has to notice by itself that the services answer again.
  StandIns::Current().SetBehaviour(StandIn::Behaviour::Work);
  driver.Wait(2);
  EXPECT_THAT(Cards(*Shop().InAppPurchaseContent), ElementsAre("energy_1", "energy_2", "energy_3"));
  EXPECT_FALSE(driver.Sees("Energy packs are not available"));
  ScrollTo(0);
  EXPECT_TRUE(driver.Sees("Free"));
}

TEST_F(StorePage, BuyMoreOpensTheStoreAtThatCurrency) {
  Boot();
  driver.Wait(1);
  for (const auto& [currency, section] :
       {std::pair("PLATINUM", Shop().PlatinumContent), {"GOLD", Shop().GoldContent}}) {
    driver.Tap(std::string("/MainMenu/Screen/TopBar/Currencies/") + currency + "/BuyMore");
    driver.Wait(1.5f);
    Look(std::string("store-more-") + currency);
    const Rect page = RectOf(Shop().object()).ScreenRect();
    // The first card has to lie wholly between the page's lower and upper edge; an active section
    // scrolled out of view would fail.
    const Rect card = RectOf(section->child(0)).ScreenRect();
    EXPECT_TRUE(section->activeInScene() && card.min.y >= page.min.y && card.max.y <= page.max.y) << currency;
  }
}

}  // namespace
