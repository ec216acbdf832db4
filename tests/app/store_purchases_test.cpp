#include "app/store_test.h"
#include "battle/hud/fast_forward_button.h"
#include "battle/session/game_session_manager.h"
#include "content/ui/theme.h"
#include "menus/armory/armory_menu.h"
#include "menus/icons/currency_icon_universal.h"
#include "menus/popups/generic_popup.h"
#include "menus/rewards/claim_popups.h"
#include "menus/store/store_offer_item.h"
#include "services/stand_ins/local_purchases.h"

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

class StorePurchases : public StoreTest {
 protected:
  // Prices of its own, so that the shipped ones can be tuned.
  static constexpr const char* kCatalog = R"({
    "storeCurrencyProducts": [
      {"type": "materials", "products": [
        {"id": "parts", "titel": "Parts", "cost": "GOLD,100", "quantity": 12, "enabled": true}]},
      {"type": "gold", "products": [
        {"id": "daily", "titel": "Daily", "cost": "platinum,40,ad", "quantity": 300, "enabled": true},
        {"id": "coins", "titel": "Coins", "cost": "platinum,150", "quantity": 900, "enabled": true}]}],
    "starChests": [
      {"id": "chest", "icon": "chest_common", "title": "Chest", "cost1": "platinum,10",
       "cost2": "platinum,90,10", "ad": 1, "attempts": "10,4", "dropchance": [100]}],
    "offers": [
      {"id": "offer_fastforward", "title": "Haste", "cost": "platinum,70"},
      {"id": "offer_staminaspeed", "title": "Vigour", "cost": "gold,500"}]})";

  // Written before a test boots, so the store is built from these prices from the first start on.
  StorePurchases() { WriteDataFile(kCatalogPath, kCatalog); }

  // In the order they were received.
  // The question's height below its title.
  static float GenericBodyHeight() {
    return RectOf(*The<Ostrel::GenericPopup>().text->object().parent()).height();
  }

  // Keeps the inventory's order, so a test can tell which chest gave which star. A star's rank is
  // its level; other items are passed over.
  static std::vector<int> StarRanks() {
    std::vector<int> ranks;
    for (const auto& item : Profile().inventory->items) {
      if (item->itemType == Ostrel::ItemType::STAR) ranks.push_back(item->level);
    }
    return ranks;
  }
};

TEST_F(StorePurchases, APackIsPaidForOnlyOnceConfirmedAndAffordable) {
  OpenStore();
  TapOn("coins");
  EXPECT_TRUE(driver.Sees("Are you sure you want to buy 900 Gold?"));
  Look("store-confirm");
  // Measured while the question is open, to be compared with the popup that has no buttons further
  // down.
  const float question = GenericBodyHeight();
  Press("Cancel");
  EXPECT_EQ(Held(PLATINUM), 200);

  TapOn("coins");
  Press("Confirm");
  Press("Claim");
  EXPECT_THAT(ReadFile(saveFolder() / EventJournal::kFileName).value(), HasSubstr("store_purchase"));

  // 200 - 150 leaves 50 platinum, too little for a second pack, so a refusal comes in place of the
  // question.
  TapOn("coins");
  EXPECT_TRUE(driver.Sees("You don't have enought Platinum"));
  Look("store-not-enough");
  // Without buttons it keeps no room for them.
  EXPECT_LT(GenericBodyHeight(), question - Content::Theme::kButtonSize.y);
  // A tap beside the popup has to close it, as the back key does below.
  driver.Tap(Vec2(8, 200));
  EXPECT_EQ(OpenPopups(), 0u);
  TapOn("coins");
  driver.Back();
  EXPECT_EQ(OpenPopups(), 0u);

  Boot();
  EXPECT_EQ(Held(PLATINUM), 50);
  EXPECT_EQ(Held(GOLD), 1900);
}

TEST_F(StorePurchases, NothingIsGrantedWhenTheMoneyWentWhileTheQuestionWasOpen) {
  OpenStore();
  for (const char* id : {"coins", "offer_fastforward"}) {
    Hold(PLATINUM, 200);
    TapOn(id);
    // The question was opened with enough platinum. Prices of 150 and 70 now meet a balance of 5,
    // so the check has to be made again on Confirm. The next round puts the 200 back first.
    Hold(PLATINUM, 5);
    Press("Confirm");
    EXPECT_EQ(OpenPopups(), 0u) << id;
  }
  EXPECT_EQ(Held(GOLD), 1000);
  EXPECT_FALSE(Profile().profileData->boughtFastForward);
}

TEST_F(StorePurchases, AMaterialsPackGoesToOneGearSlot) {
  OpenStore();
  TapOn("parts");
  Press("Confirm");
  Boot();
  std::vector<int> held;
  for (const auto slot : Ostrel::kWearableSlots)
    held.push_back(Profile().wallet->GetAmount(MATERIALS, EnumName(slot)));
  // All 12 parts go to a single slot and the other five get none. Which slot it is does not matter
  // here, hence the unordered comparison.
  EXPECT_THAT(held, testing::UnorderedElementsAre(12, 0, 0, 0, 0, 0));
  EXPECT_EQ(Held(GOLD), 900);
}

TEST_F(StorePurchases, ABundleRunsAcrossTheGuaranteeAndTheCountIsKept) {
  // The chest guarantees rank 4 at the tenth claim. From 6, the single chest brings the counter to
  // 7, which leaves 3 to go.
  Profile().profileData->starChestClaimCounters["chest"] = 6;
  Ostrel::Exchange::Make([&] { Profile().profileData->Save(); });
  OpenStore();
  TapOn("chest");
  Press("Claim");
  EXPECT_TRUE(driver.Sees("3 more until guaranteed\nEpic"));

  TapOn("chest", "Showcase");
  EXPECT_TRUE(driver.Sees("100 %"));
  EXPECT_FALSE(driver.Sees("Uncommon"));
  driver.Back();
  // Looking into the showcase and leaving it costs nothing: 200 - 10 for the single chest is still
  // 190.
  EXPECT_EQ(Held(PLATINUM), 190);
  TapOn("chest", "Showcase");
  Press("90");
  Look("store-bundle");
  // The first star is the single chest's. The bundle then makes claims 8, 9 and 10, and the tenth
  // gives rank 4. The count starts over and the remaining seven bring it to 7 again, so 3 are left
  // as before. With a drop chance of 100 for the lowest rank, a higher one can come from the
  // guarantee alone.
  EXPECT_THAT(StarRanks(), ElementsAre(1, 1, 1, 4, 1, 1, 1, 1, 1, 1, 1));

  OpenStore();
  EXPECT_EQ(Held(PLATINUM), 100);
  EXPECT_EQ(StarRanks().size(), 11u);
  EXPECT_TRUE(driver.Sees("3 more until guaranteed"));

  // One platinum short of the bundle's price.
  Hold(PLATINUM, 89);
  TapOn("chest", "Showcase");
  Press("90");
  EXPECT_TRUE(driver.Sees("Not enough PLATINUM"));
  EXPECT_EQ(StarRanks().size(), 11u);
}

TEST_F(StorePurchases, ACounterBeyondTheGuaranteeGivesItWithTheNextChest) {
  // 25 is past the limit of 10. The store must show 1 to go, not a negative number, and the next
  // claim must give the guaranteed star and start the count over at 10.
  Profile().profileData->starChestClaimCounters["chest"] = 25;
  Ostrel::Exchange::Make([&] { Profile().profileData->Save(); });
  OpenStore();
  EXPECT_TRUE(driver.Sees("1 more until guaranteed"));
  TapOn("chest", "WatchAd");
  Press("Claim");
  EXPECT_THAT(StarRanks(), ElementsAre(4));
  EXPECT_EQ(Held(PLATINUM), 200);
  EXPECT_TRUE(driver.Sees("10 more until guaranteed"));
  EXPECT_FALSE(Part("chest", "WatchAd").activeInScene());
}

TEST_F(StorePurchases, OffersAreBoughtOnceAndAct) {
  OpenStore();
  TapOn("offer_fastforward");
  Press("Confirm");
  EXPECT_TRUE(driver.Sees("Purchase Successful"));
  driver.Back();
  EXPECT_EQ(OpenPopups(), 0u);
  EXPECT_TRUE(Part("offer_fastforward", "Bought").activeInScene());
  // Reports the purchase of the first offer a second time. The 130 platinum checked below, 200 -
  // 70, show that it was not charged again.
  Shop().OffersContent->child(0).Get<StoreOfferItem>()->HandlePurchaseComplete();

  TapOn("offer_staminaspeed");
  Press("Confirm");
  Press("Continue");

  OpenStore();
  Look("store-bought");
  EXPECT_EQ(Held(PLATINUM), 130);
  EXPECT_EQ(Held(GOLD), 500);
  EXPECT_FALSE(Part("offer_staminaspeed", "Buy").activeInScene());

  Hold(STAMINA, 10);
  driver.Wait(2);
  // The interval is read from the item library, so the test holds when it is tuned. The clock is
  // moved on by one such interval, in which stamina has to go from 10 to 20 with the offer bought.
  const std::chrono::duration<float> usualInterval(
      Ostrel::ItemLibrary::instance().GetCurrencyInfo(STAMINA).regen);
  WallClock::Set(WallClock::Now() + std::chrono::round<std::chrono::seconds>(usualInterval));
  driver.Wait(2);
  EXPECT_EQ(Held(STAMINA), 20);

  // The fast-forward button belongs to the battle, so a session is started and the menus are
  // hidden before it can be tapped. The speed is compared with the one just before the tap, not
  // with a fixed number.
  GameSessionManager::Instance().StartSession(0, 1);
  MainMenu::Instance()->HideMenus({});
  driver.Wait(1);
  const float usualSpeed = Time::Scale();
  driver.Tap(The<FastForwardButton>().fastForwardbutton->object());
  driver.Wait(0.5f);
  EXPECT_GT(Time::Scale(), usualSpeed);
}

TEST_F(StorePurchases, AnOfferThatIsUnknownOrTooDearTakesNoMoney) {
  Hold(GOLD, 499);
  OpenStore();
  TapOn("offer_staminaspeed");
  EXPECT_TRUE(driver.Sees("You don't have enough Gold"));

  // The id is changed on a card that is already shown, so the unknown offer is met at Confirm. It
  // must leave an error and the money untouched.
  Shop().OffersContent->child(0).Get<StoreOfferItem>()->ID = "offer_other";
  TapOn("offer_fastforward");
  Press("Confirm");
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("offer_other")));
  EXPECT_EQ(Held(PLATINUM), 200);
}

TEST_F(StorePurchases, TheDailyAdComesBackAfterLocalMidnight) {
  // Turns a local time into the game's clock, in a zone five hours ahead. 23:50 local is 18:50 UTC
  // and 24:01 is 19:01 UTC on the same UTC day, so a reset at UTC midnight would not pass.
  const auto openAt = [&](std::chrono::minutes localTime) {
    constexpr auto kZone = 5h;
    WallClock::SetZoneOffset(kZone);
    WallClock::Set(std::chrono::floor<std::chrono::days>(kStartTime) + localTime - kZone);
    OpenStore();
  };
  openAt(23h + 50min);
  TapOn("daily", "WatchAd");
  Press("Skip, no reward");
  // A skipped ad pays nothing and does not use up the day's turn, so the button can be tapped
  // again.
  EXPECT_EQ(Held(GOLD), 1000);
  TapOn("daily", "WatchAd");
  Press("Claim");
  EXPECT_FALSE(Part("daily", "WatchAd").activeInScene());
  // The chest's ad is still waiting, so the dot goes out only after that one is claimed too.
  EXPECT_TRUE(MainMenu::Instance()->shopDot->activeSelf());
  TapOn("chest", "WatchAd");
  Press("Claim");
  EXPECT_FALSE(MainMenu::Instance()->shopDot->activeSelf());

  // Eight minutes later it is still the same local day: the restart must not bring the ad back,
  // and the pack is for sale at its price.
  openAt(23h + 58min);
  EXPECT_TRUE(Part("daily", "Buy").activeInScene());
  EXPECT_EQ(Held(GOLD), 1300);

  openAt(24h + 1min);
  EXPECT_TRUE(MainMenu::Instance()->shopDot->activeSelf());
  TapOn("daily", "WatchAd");
  Press("Claim");
  Boot();
  EXPECT_EQ(Held(GOLD), 1600);
  EXPECT_EQ(Held(PLATINUM), 200);
}

TEST_F(StorePurchases, EnergyComesOnlyFromAPurchaseThatWentThrough) {
  OpenStore();
  TapOn("energy_1");
  EXPECT_TRUE(Shop().LoadingScreen->activeInScene());
  Look("stand-in-purchase");
  Press("Cancel");
  // The loading screen covers the store during a purchase. It has to go away after a cancel, a
  // failure and a success alike, or the player would be stuck behind it.
  EXPECT_FALSE(Shop().LoadingScreen->activeInScene());

  StandIns::Current().purchases.behaviour = StandIn::Behaviour::Fail;
  TapOn("energy_1");
  Press("Buy");
  EXPECT_FALSE(Shop().LoadingScreen->activeInScene());
  EXPECT_EQ(Held(ENERGY), 0);

  StandIns::Current().purchases.behaviour = StandIn::Behaviour::Work;
  TapOn("energy_1");
  Press("Buy");
  Press("Claim");
  EXPECT_FALSE(Shop().LoadingScreen->activeInScene());
  OpenStore();
  EXPECT_EQ(Held(ENERGY), 80);
}

TEST_F(StorePurchases, APurchaseLeftPendingIsGrantedOnceAtTheNextStart) {
  OpenStore();
  // A stalled purchase gets no answer in this run, so nothing may be granted yet.
  StandIns::Current().purchases.behaviour = StandIn::Behaviour::Stall;
  TapOn("energy_2");
  Press("Buy");
  Look("store-waiting");
  EXPECT_EQ(Held(ENERGY), 0);

  Boot();
  Press("Claim");
  // Another start after the claim, to show that the 450 are not granted a second time.
  OpenStore();
  EXPECT_EQ(Held(ENERGY), 450);
}

// Each is granted in an exchange of its own, all in the start's first frames: no change falls outside one.
TEST_F(StorePurchases, SeveralPurchasesLeftPendingAreEachGrantedOnceAtTheNextStart) {
  OpenStore();
  StandIns::Current().purchases.behaviour = StandIn::Behaviour::Stall;
  for (const char* pack : {"energy_1", "energy_2"}) {
    TapOn(pack);
    Press("Buy");
    // The player gives up waiting for the store.
    Shop().LoadingScreen->SetActive(false);
  }
  EXPECT_EQ(Held(ENERGY), 0);

  Boot();
  Press("Claim");
  OpenStore();
  EXPECT_EQ(Held(ENERGY), 80 + 450);
  // An empty file means that both purchases were reported as finished, so a later start finds
  // nothing to grant.
  EXPECT_EQ(ReadFile(saveFolder() / LocalPurchases::kUnfinishedFileName), "");
}

// Neither start's popup replaces the other before the player has seen it.
TEST_F(StorePurchases, APendingPurchaseAndABattlesUnseenPayoutShareOnePopup) {
  OpenStore();
  StandIns::Current().purchases.behaviour = StandIn::Behaviour::Stall;
  TapOn("energy_2");
  Press("Buy");
  Ostrel::ProfileData& data = *Ostrel::PlayerProfile::instance().profileData;
  // Put into the saved record by hand, as a battle's payout that the player has not seen. The
  // experience in it gets no icon in the popup, so four entries are expected: three from here and
  // the energy.
  data.rewardsToShow.currencies = {
      {120, GOLD}, {3, MATERIALS, "hat"}, {2, BLUEPRINTS, "weapon.autocannon"}, {40, EXPERIENCE}};
  Ostrel::Exchange::Make([&] { data.Save(); });

  Boot();
  driver.Wait(3);
  Look("start-payout-and-purchase");
  EXPECT_EQ(OpenPopups(), 1);
  std::vector<std::pair<Ostrel::CurrencyTypes, std::string>> listed;
  for (const auto* icon : Scenes::FindAll<CurrencyIconUniversal>()) {
    listed.emplace_back(icon->currency, icon->Quantity->text);
  }
  EXPECT_THAT(listed, testing::UnorderedElementsAre(std::pair(GOLD, "120"), std::pair(MATERIALS, "3"),
                                                    std::pair(BLUEPRINTS, "2"), std::pair(ENERGY, "450")));
  Press("Claim");
  driver.Wait(1);
  EXPECT_FALSE(Scenes::FindFirst<Ostrel::ClaimItemsPopup>());
  EXPECT_EQ(Held(ENERGY), 450);
}

// As when the game ended after the grant's commit and before the store heard of it.
TEST_F(StorePurchases, APurchaseTheStoreReportsAgainAfterItsGrantIsNotGrantedTwice) {
  OpenStore();
  StandIns::Current().purchases.behaviour = StandIn::Behaviour::Stall;
  TapOn("energy_2");
  Press("Buy");
  const std::filesystem::path unfinished = saveFolder() / LocalPurchases::kUnfinishedFileName;
  // A copy of the pending report, to be put back once the purchase has been granted and the file
  // emptied.
  const std::string reported = ReadFile(unfinished).value();
  ASSERT_THAT(reported, HasSubstr("energy_2 energy_2."));

  Boot();
  Press("Claim");
  OpenStore();
  ASSERT_EQ(Held(ENERGY), 450);
  EXPECT_EQ(ReadFile(unfinished), "");

  // The game has to recognise the purchase by something it kept across the restart. It must also
  // empty the file again, or the same report would return at each start.
  WriteSaveFile(LocalPurchases::kUnfinishedFileName, reported);
  Boot();
  OpenStore();
  EXPECT_EQ(Held(ENERGY), 450);
  EXPECT_EQ(OpenPopups(), 0);
  EXPECT_EQ(ReadFile(unfinished), "");
}

TEST_F(StorePurchases, StaminaIsRefilledForPlatinumOrForAnyNumberOfAds) {
  Boot();
  const int stamina = Held(STAMINA);
  driver.Tap("/MainMenu/Screen/TopBar/Currencies/STAMINA/BuyMore");
  driver.Wait(0.3f);
  Look("store-stamina");
  Press("50");
  EXPECT_TRUE(driver.Sees("Are you sure you want to buy 10 stamina?"));
  Press("Confirm");
  Press("Claim");
  for (int ad = 0; ad < 2; ++ad) {
    Press("Free");
    Press("Claim");
  }
  Boot();
  // 10 for the platinum and 10 for each of the two ads. The price of 50 is taken once, 200 - 50.
  EXPECT_EQ(Held(STAMINA), stamina + 30);
  EXPECT_EQ(Held(PLATINUM), 150);
}

TEST_F(StorePurchases, TheArmorysTechRefillHasOneAdADay) {
  Boot();
  const int tech = Held(TECH);
  Press("Base");
  // The dot sits on the button that opens the refill, so its parent is what has to be tapped.
  driver.Tap(*The<Ostrel::ArmoryMenu>().techDot->parent());
  driver.Wait(0.3f);
  Look("store-tech");
  Press("Free");
  Press("Claim");
  EXPECT_FALSE(driver.Sees("Free"));
  // The platinum offer costs 250 against the 200 held, so it is refused and the one tech from the
  // ad is all that is gained.
  Press("250");
  EXPECT_TRUE(driver.Sees("Not enough PLATINUM"));
  Boot();
  EXPECT_EQ(Held(TECH), tech + 1);
}

}  // namespace
