// Saves that fail, as on a full disk: the player is told, keeps what they were given, and a purchase paid
// with money waits with the store until its grant is on the disk.
#include "app/store_test.h"
#include "menus/popups/save_failure_notice.h"
#include "services/stand_ins/local_purchases.h"
#include "support/faulty_disk.h"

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

TEST_F(FailedSaves, KeepAPaidPurchasePendingUntilItsGrantIsOnTheDisk) {
  for (const bool savedLater : {false, true}) {
    SCOPED_TRACE(savedLater ? "saved later in the run" : "never saved in the run");
    // The stand-in store draws the same transaction in every run of the same seed.
    Ostrel::Exchange::Make([] {
      Hold(ENERGY, 0);
      Profile().profileData->grantedPurchases.clear();
      Profile().profileData->Save();
    });
    OpenStore();
    BlockSaves();
    TapOn("energy_1");
    Press("Buy");
    Press("Claim");
    EXPECT_EQ(Held(ENERGY), 80);
    if (savedLater) {
      FreeSaves();
      Profile().Save();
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

}  // namespace
