#include "services/services_test.h"
#include "services/store/in_app_purchase_handler.h"
#include "services/store/store_item_handler.h"

namespace {

using namespace Ostrel;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class PurchaseTest : public ServicesTest {
 protected:
  void StartHandler() {
    buyer = SceneObject::Create("Store").Add<InAppPurchaseHandler>();
    RunSeconds(1);
  }

  void Buy(int index, std::string_view answer) {
    const auto& product = InAppPurchaseHandler::Products()->at(index);
    const std::string id = product.definition.id;
    InAppPurchaseHandler::MakePurchase(
        product, *buyer, [=, this] { outcomes.push_back("bought " + id); },
        [=, this] { outcomes.push_back("failed " + id); });
    RunSeconds(0.5f);
    TapText(answer);
    RunSeconds(0.5f);
  }

  void GrantPending() {
    InAppPurchaseHandler::GrantPendingPurchases(*buyer, [this](const Purchasing::Product& product) {
      outcomes.push_back("granted " + product.definition.id);
      return true;
    });
  }

  Ref<Component> buyer;
  std::vector<std::string> outcomes;
};

TEST_F(PurchaseTest, EachPurchaseEndsInExactlyOneOutcome) {
  StartHandler();
  GrantPending();
  Buy(0, "Buy");
  Buy(1, "Cancel");
  standIns().purchases.behaviour = StandIn::Behaviour::Fail;
  Buy(2, "Buy");
  EXPECT_THAT(TakeLog(LogLevel::Info),
              testing::IsSupersetOf({"ProcessPurchase: energy_1", "OnPurchaseFailed: UserCancelled"}));

  Restart();
  StartHandler();
  GrantPending();
  EXPECT_THAT(outcomes, ElementsAre("bought energy_1", "failed energy_2", "failed energy_3"));
}

TEST_F(PurchaseTest, APurchasePaidButNotGrantedWaitsOverRestartsAndIsGrantedOnce) {
  StartHandler();
  standIns().purchases.behaviour = StandIn::Behaviour::Stall;
  Buy(1, "Buy");
  for (const bool storeIsUp : {false, true, true}) {
    Restart();
    StartHandler();
    if (storeIsUp) GrantPending();
  }
  EXPECT_THAT(outcomes, ElementsAre("granted energy_2"));
}

TEST_F(PurchaseTest, ALateAnswerNeverRunsTheCallbackOfAnotherProduct) {
  StartHandler();
  GrantPending();
  standIns().purchases.delay = 5;
  Buy(0, "Buy");
  Buy(2, "Cancel");
  RunSeconds(6);
  EXPECT_THAT(outcomes, ElementsAre("granted energy_1", "failed energy_3"));
}

TEST_F(PurchaseTest, ACatalogThatIsNotJsonCountsAsEmpty) {
  WriteDataFile(InAppPurchaseHandler::kCatalogPath, "{\"products\": [");
  StartHandler();
  EXPECT_FALSE(InAppPurchaseHandler::Initialized() || InAppPurchaseHandler::Products());
  EXPECT_EQ(TakeErrors().size(), 1u);
  EXPECT_THAT(TakeLog(LogLevel::Info), Contains("Failed to initialize Inapp purchase: NoProductsAvailable"));

  WriteDataFile("Store/StoreItems.json", "nonsense");
  const auto& items = SceneObject::Create("Items").Add<StoreItemHandler>();
  EXPECT_TRUE(items.Initialized());
  EXPECT_THAT(items.GetOffers(), IsEmpty());
  EXPECT_EQ(TakeErrors().size(), 1u);
}

TEST_F(PurchaseTest, MissingCatalogFieldsTakeDefaultsAndABadEntryCostsOnlyItself) {
  WriteDataFile("Store/StoreItems.json", R"({
    "storeCurrencyProducts": [{"type": "gold", "products": [
      {"id": "huge", "quantity": 1e30}, {"id": "plain", "titel": "Sack", "cost": "platinum,5", "quantity": 9}]}],
    "starChests": [{"id": "typo", "dropchance": "all"}, {"id": "chest", "dropchance": [70, 30]}]})");
  const auto& items = SceneObject::Create("Items").Add<StoreItemHandler>();
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("'huge'"), HasSubstr("'typo'")));
  EXPECT_THAT(items.GetCurrencyProducts().at(0).products,
              ElementsAre(testing::FieldsAre("plain", "Sack", "platinum,5", 9, false)));
  EXPECT_THAT(items.GetChestProducts().at(0).dropchance, ElementsAre(70, 30));
  EXPECT_THAT(items.GetOffers(), IsEmpty());
}

}  // namespace
