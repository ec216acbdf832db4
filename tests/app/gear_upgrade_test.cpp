/*
 * Plays the gear page by taps and checks that labels, wallet and levels agree after an upgrade. A
 * profile is saved first, with its gold emptied or a level raised, and the page is opened after
 * that, so that it shows the prepared state. Prices and attack values are read from the item
 * library, so the expected numbers follow its data.
 */
#include "app/gear_screens_test.h"
#include "menus/gear/gear_info_popup.h"

namespace {

using namespace Ostrel;
using enum LoadoutSlotType;

class GearUpgradeTest : public GearScreensTest {
 protected:
  static const LibraryGear& Catalogue(Slot slot) {
    return *Profile().inventory->GetGearItem(slot)->GetLibraryItem<LibraryGear>();
  }

  // Adds exactly what that many more levels of the piece cost.
  static void Fund(Slot slot, int levels) {
    // A price is looked up by the level it starts from: a piece at level 1 funded for 2 levels
    // gets the prices of levels 1 and 2, which take it to 3.
    for (int level = LevelOf(slot); level < LevelOf(slot) + levels; ++level) {
      for (const Currency& cost : Catalogue(slot).GetUpgradePrice(level)->ToCurrencies()) {
        Ostrel::Exchange::Make([&] { Profile().wallet->GainCurrency(cost.ID, cost.amount); });
      }
    }
  }

  static void SavePennilessProfile() {
    PlayerWallet& wallet = *SaveReturningProfile().wallet;
    // Spends the whole balance, so that the gold held afterwards is what Fund adds.
    Ostrel::Exchange::Make([&] { wallet.Spend(wallet.GetAmount(CurrencyTypes::GOLD), CurrencyTypes::GOLD); });
  }
};

TEST_F(GearUpgradeTest, AnUpgradeIsPaidForShownAndKept) {
  SavePennilessProfile();
  Fund(VEST, 1);
  OpenGear();
  Look("gear-new");
  const int attack = Profile().inventory->GetTotalAttackPower();
  // Swaps the vest's share at level 1 for its share at level 2 and leaves the rest of the total as
  // it is.
  const int raised = attack + Catalogue(VEST).GetAttackValue(2) - Catalogue(VEST).GetAttackValue(1);
  EXPECT_TRUE(Piece(VEST).canUpgrade->activeSelf());
  EXPECT_FALSE(Piece(HAT).canUpgrade->activeSelf());

  Tap(Piece(VEST).object());
  Look("gear-piece-new");
  auto& popup = The<GearInfoPopup>();
  EXPECT_EQ(popup.title->text, "VEST");
  EXPECT_FALSE(popup.gearIcon->canUpgrade->activeSelf());
  EXPECT_THAT(popup.goldText->text, testing::StartsWith("<color=green>"));
  driver.Tap("Upgrade");
  Look("gear-piece-shine");
  EXPECT_GT(popup.gearIcon->shineProgress, 0.9f);
  EXPECT_EQ(popup.levelText->text, "2");
  // The one funded level took all the gold, so 0 now stands against the price of the next.
  EXPECT_THAT(popup.goldText->text, testing::StartsWith("<color=red>0</color>/"));

  Tap("Upgrade");
  EXPECT_TRUE(driver.Sees("You can't afford to upgrade"));
  WaitOutToast();
  Back();
  EXPECT_EQ(OpenPopups(), 0u);
  EXPECT_EQ(Piece(VEST).levelText->text, "Lv.2");
  EXPECT_TRUE(driver.Sees(fmt::format("ATK:{}", raised)));

  OpenGear();
  EXPECT_EQ(LevelOf(VEST), 2);
  EXPECT_EQ(Profile().wallet->GetAmount(CurrencyTypes::GOLD), 0);
  EXPECT_EQ(CannonInNextBattle(driver).attackPower, raised);
}

TEST_F(GearUpgradeTest, QuickUpgradeSpreadsTheGoldEvenlyAndStopsWhenItRunsOut) {
  SavePennilessProfile();
  Fund(HAT, 3);
  Fund(RADIO, 2);
  // Plenty of materials for both pieces, so that gold is what runs out.
  for (const Slot slot : {HAT, RADIO})
    Ostrel::Exchange::Make(
        [&] { Profile().wallet->GainCurrency(999, CurrencyTypes::MATERIALS, EnumName(slot)); });
  OpenGear();

  Tap("Quick Upgrade");
  EXPECT_TRUE(driver.Sees("Quick Upgrade Complete"));
  WaitOutToast();
  Tap("Quick Upgrade");
  EXPECT_TRUE(driver.Sees("Nothing to upgrade"));

  OpenGear();
  // From level 1, funds for 3 and 2 levels end at 4 and 3, and the vest stays at 1.
  EXPECT_EQ(std::tuple(LevelOf(HAT), LevelOf(VEST), LevelOf(RADIO)), std::tuple(4, 1, 3));
}

TEST_F(GearUpgradeTest, APieceAtTheTopLevelOffersNoUpgrade) {
  PlayerProfile& profile = SaveRichProfile();
  profile.inventory->GetGearItem(BOOTS)->level = Catalogue(BOOTS).maxLevel();
  Ostrel::Exchange::Make([&] { profile.Save(); });
  OpenGear();
  Look("gear-rich");
  EXPECT_FALSE(Piece(BOOTS).canUpgrade->activeSelf());
  // The wallet is rich, so the refusal comes from the level cap and not from the price.
  EXPECT_FALSE(Piece(BOOTS).QuickUpgrade());

  Tap(Piece(BOOTS).object());
  Look("gear-piece-max");
  EXPECT_TRUE(driver.Sees("Maximum level"));
  EXPECT_FALSE(The<GearInfoPopup>().upgradeButton->activeSelf());
  EXPECT_FALSE(The<GearInfoPopup>().priceInfo->activeSelf());
}

}  // namespace
