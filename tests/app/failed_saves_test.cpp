// Saves that fail, as on a full disk: the player is told, keeps what they were given, and a purchase paid
// with money waits with the store until its grant is on the disk.
#include "app/store_test.h"
#include "menus/popups/save_failure_notice.h"
#include "services/stand_ins/local_purchases.h"
#include "services/store/in_app_purchase_handler.h"
#include "support/faulty_disk.h"
#include "support/set_aside.h"

namespace {

using testing::Each;
using testing::HasSubstr;

constexpr const char* kNotice = "could not be saved";

class FailedSaves : public StoreTest {
 protected:
  static constexpr const char* kCatalog = R"({
    "storeCurrencyProducts": [{"type": "gold", "products": [
      {"id": "coins", "titel": "Coins", "cost": "platinum,10", "quantity": 100, "enabled": true}]}],
    "starChests": [
      {"id": "chest", "icon": "chest_common", "title": "Chest", "cost1": "platinum,10",
       "cost2": "platinum,90,10", "ad": 0, "attempts": "10,4", "dropchance": [100]}],
    "offers": []})";

  FailedSaves() { WriteDataFile(kCatalogPath, kCatalog); }

  // No commit is decided while its journal cannot be written.
  void BlockSaves() { disk.rule = FaultyDisk::OnFile(FaultyDisk::Call::Write, "records.commit.tmp"); }
  void FreeSaves() { disk.rule = {}; }

  void BuyCoins() {
    TapOn("coins");
    Press("Confirm");
    driver.Until("Claim");
  }

  FaultyDisk disk;

  void BuyChest() {
    TapOn("chest");
    driver.Until("Claim");
  }

  // True when the store took the purchase, which is then granted and shown.
  bool BuyEnergy() {
    TapOn("energy_1");
    Press("Buy");
    EXPECT_TRUE(driver.WaitFor([] { return !Shop().LoadingScreen->activeInScene(); }, 5));
    return driver.Sees("Claim");
  }

  // What one exchange of the store changes: its price, its gold, its star and the chest's counter.
  struct Holdings {
    int platinum = 0;
    int gold = 0;
    std::size_t items = 0;
    int chestsClaimed = 0;

    bool operator==(const Holdings&) const = default;
    friend void PrintTo(const Holdings& held, std::ostream* out) {
      *out << held.platinum << " platinum, " << held.gold << " gold, " << held.items << " items, "
           << held.chestsClaimed << " chests";
    }
  };
  static Holdings Now() {
    Ostrel::ProfileData& data = *Profile().profileData;
    return {Held(PLATINUM), Held(GOLD), Profile().inventory->items.size(),
            data.starChestClaimCounters["chest"]};
  }

  // The place of the first text that holds `text` in the drawing order: the later, the higher.
  static std::ptrdiff_t DrawnAt(std::string_view text) {
    const std::vector<VisibleText> texts = VisibleTexts();
    return std::ranges::find_if(texts, [&](const VisibleText& shown) { return Contains(shown.text, text); }) -
           texts.begin();
  }

  std::string Unfinished() const {
    return ReadFile(saveFolder() / LocalPurchases::kUnfinishedFileName).value_or("");
  }
};

TEST_F(FailedSaves, AreToldOnceUntilASaveSucceedsAndLoseWhatTheNextSuccessfulOneCarries) {
  OpenStore();
  BlockSaves();
  BuyCoins();
  EXPECT_TRUE(driver.Sees(kNotice));
  driver.Wait(0.5f);
  Look("save-failed");
  Press("Claim");
  driver.Wait(Ostrel::SaveFailureNotice::kSeconds);
  EXPECT_FALSE(driver.Sees(kNotice));

  BuyCoins();
  EXPECT_FALSE(driver.Sees(kNotice)) << "once is enough while saving keeps failing";
  Press("Claim");
  EXPECT_EQ(Held(GOLD), 1200);

  FreeSaves();
  BuyCoins();
  EXPECT_FALSE(driver.Sees(kNotice));
  Press("Claim");
  BlockSaves();
  BuyCoins();
  EXPECT_TRUE(driver.Sees(kNotice)) << "told again once saving fails anew";
  Press("Claim");
  EXPECT_THAT(TakeErrors(), Each(HasSubstr("Could not save")));

  FreeSaves();
  Boot();
  EXPECT_EQ(Held(GOLD), 1300) << "all but the last purchase, whose save failed";
  EXPECT_EQ(Held(PLATINUM), 170);
}

// Above whatever opens after it, such as the question of the next purchase.
TEST_F(FailedSaves, StayToldAboveThePopupsThatOpenAfterTheNotice) {
  OpenStore();
  BlockSaves();
  BuyCoins();
  Press("Claim");
  TapOn("coins");
  driver.Until("Confirm");
  ASSERT_TRUE(driver.Sees(kNotice));
  EXPECT_GT(DrawnAt(kNotice), DrawnAt("Confirm"));
  EXPECT_THAT(TakeErrors(), Each(HasSubstr("Could not save")));
}

TEST_F(FailedSaves, KeepAPaidPurchasePendingUntilItsGrantIsOnTheDisk) {
  for (const bool savedLater : {false, true}) {
    SCOPED_TRACE(savedLater ? "saved later in the run" : "never saved in the run");
    StartPurchasesAfresh();
    OpenStore();
    BlockSaves();
    TapOn("energy_1");
    Press("Buy");
    Press("Claim");
    EXPECT_EQ(Held(ENERGY), 80);
    if (savedLater) {
      FreeSaves();
      Ostrel::Exchange::Make([&] { Profile().Save(); });
    }
    EXPECT_THAT(Unfinished(), HasSubstr("energy_1 energy_1.")) << "completed before its grant was saved";
    EXPECT_THAT(TakeErrors(), Each(HasSubstr("Could not save")));

    FreeSaves();
    Boot();
    if (!savedLater) Press("Claim");
    OpenStore();
    EXPECT_EQ(Held(ENERGY), 80);
    EXPECT_EQ(Unfinished(), "");
  }
}

// The profile remembers the last purchases it granted, so that one the store reports again is not granted
// twice; one that the store still holds, since its grant could not be saved, is remembered however many come
// after it.
TEST_F(FailedSaves, RememberAPendingPurchaseHoweverManyAreGrantedAfterIt) {
  Hold(ENERGY, 0);
  OpenStore();
  const auto buyEnergy = [&] {
    TapOn("energy_1");
    Press("Buy");
    Press("Claim");
  };
  BlockSaves();
  buyEnergy();
  EXPECT_THAT(TakeErrors(), Each(HasSubstr("Could not save")));
  FreeSaves();
  for (int purchase = 0; purchase < 20; ++purchase) buyEnergy();
  EXPECT_EQ(Held(ENERGY), 21 * 80);

  Boot();
  driver.Wait(2);
  EXPECT_FALSE(driver.Sees("Claim")) << "granted again";
  EXPECT_EQ(Held(ENERGY), 21 * 80);
  EXPECT_EQ(Unfinished(), "");
}

// The store page offers the purchases that wait with the store whenever it is built. One that this run
// granted but could not yet save stays pending then too: completed, it would be lost with a kill.
TEST_F(FailedSaves, APurchaseReportedAgainBeforeItsGrantIsSavedStaysPending) {
  Ostrel::Exchange::Make([] { Hold(ENERGY, 0); });
  OpenStore();
  BlockSaves();
  TapOn("energy_1");
  Press("Buy");
  Press("Claim");
  ASSERT_EQ(Held(ENERGY), 80);
  Ostrel::InAppPurchaseHandler::GrantPendingPurchases(Shop(), [](const Purchasing::Product&) {
    ADD_FAILURE() << "granted again";
    return true;
  });
  EXPECT_THAT(Unfinished(), HasSubstr("energy_1 energy_1.")) << "completed before its grant was saved";
  EXPECT_THAT(TakeErrors(), Each(HasSubstr("Could not save")));

  Restart();
  FreeSaves();
  Boot();
  EXPECT_TRUE(driver.WaitFor([&] { return Unfinished().empty(); }, 5));
  EXPECT_EQ(Held(ENERGY), 80);
}

// A disk that fills up: first it refuses every n-th write, wherever that falls (on a journal, which leaves
// the exchange undecided, on a file that a decided one replaces, which the journal then carries until the
// file can be replaced, or on the store's list of unfinished purchases), then every write. The player buys
// and claims all along, perhaps frees the space and goes on, and then the game ends as a kill ends it. The
// next start must find the holdings at the end of one exchange, never part of one: the last that was saved,
// or a later one that a later save carried. Every energy pack that the store took is granted once, by a save
// before the end or by that start; one that it refused was never shown as bought.
TEST_F(FailedSaves, ADiskThatFillsUpLosesNoExchangeAndTakesThemAllOnceFreed) {
  struct Case {
    int everyNthWrite;
    bool freedBeforeTheEnd;
  };
  for (const auto [everyNthWrite, freedBeforeTheEnd] :
       {Case{2, true}, Case{3, true}, Case{5, true}, Case{2, false}, Case{3, false}, Case{7, false}}) {
    SCOPED_TRACE(
        fmt::format("every {} write, {}", everyNthWrite, freedBeforeTheEnd ? "freed" : "still full"));
    Hold(PLATINUM, 1000);
    StartPurchasesAfresh();
    OpenStore();

    // Each exchange's end, and whether everything until it was then on the disk.
    std::vector<std::pair<Holdings, bool>> ends{{Now(), true}};
    bool told = false;
    int energyPacks = 0;
    auto exchanges = [&, number = 0](int count) mutable {
      for (; count > 0; --count) {
        const int kind = number++ % 3;
        if (kind == 0) BuyCoins();
        if (kind == 1) BuyChest();
        const bool shown = kind < 2 || BuyEnergy();
        energyPacks += kind == 2 && shown;
        told |= driver.Sees(kNotice);
        if (shown) Press("Claim");
        ends.emplace_back(Now(), !Ostrel::SaveStatus::instance().failing);
      }
    };
    disk.rule = FaultyDisk::EveryNth(FaultyDisk::Call::Write, everyNthWrite);
    exchanges(6);
    disk.rule = [](FaultyDisk::Call call, const std::filesystem::path&) {
      return call == FaultyDisk::Call::Write ? FaultyDisk::Full() : std::error_code();
    };
    exchanges(3);
    EXPECT_FALSE(ends.back().second);
    EXPECT_TRUE(told) << "the player was not told";

    if (freedBeforeTheEnd) {
      FreeSaves();
      exchanges(2);
      EXPECT_TRUE(ends.back().second) << "saving did not resume";
    }
    EXPECT_THAT(TakeErrors(),
                Each(testing::AnyOf(HasSubstr("Could not save"), HasSubstr("could not yet replace"))));

    // Nothing is written as the world ends: a kill would leave the disk as it is now.
    int calls = 0;
    disk.rule = [&](FaultyDisk::Call, const std::filesystem::path&) {
      ++calls;
      return std::error_code();
    };
    Restart();
    EXPECT_EQ(calls, 0);

    FreeSaves();
    Boot();
    const Holdings loaded = Now();
    std::ptrdiff_t lastSaved = 0;
    for (std::size_t end = 0; end < ends.size(); ++end) lastSaved = ends[end].second ? end : lastSaved;
    // The last of them, since an energy pack leaves the other holdings as they were.
    const auto found =
        std::ranges::find(ends | std::views::reverse, loaded, &std::pair<Holdings, bool>::first);
    ASSERT_TRUE(found != ends.rend()) << "a part of an exchange: " << testing::PrintToString(loaded);
    EXPECT_GE(ends.rend() - found - 1, lastSaved) << "a saved exchange was lost";
    if (freedBeforeTheEnd) {
      EXPECT_EQ(loaded, ends.back().first);
    }
    EXPECT_TRUE(driver.WaitFor([&] { return Unfinished().empty(); }, 5)) << Unfinished();
    EXPECT_EQ(Held(ENERGY), 80 * energyPacks);
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
    EXPECT_THAT(FilesSetAside(saveFolder()), testing::IsEmpty());
  }
}

}  // namespace
