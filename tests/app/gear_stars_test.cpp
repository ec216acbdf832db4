/*
 * Plays the gear page's handling of stars, from listing and equipping to locking and combining.
 * Tests put stars into the profile in memory, then save it and boot a new world, so the page shows
 * what was read from the save folder. Several open the page again at the end, which proves that a
 * change made by taps reached the disk. The page, its popups and the profile are looked up anew at
 * each call, because every boot replaces the world they belong to.
 */
#include "app/gear_screens_test.h"
#include "menus/gear/currency_description_popup.h"
#include "menus/gear/quick_combine_popup.h"
#include "menus/gear/reroll_star_popup.h"
#include "menus/gear/star_info_popup.h"
#include "menus/rewards/claim_popups.h"
#include "menus/shell/main_menu.h"

namespace {

using namespace Ostrel;
using enum LoadoutSlotType;
using testing::ElementsAre;

class GearStarsTest : public GearScreensTest {
 protected:
  GearStarsTest() { SaveReturningProfile(); }

  // Gives the star first and then equips it in the active loadout. Positions run from 0 to 4.
  static void Wear(std::string_view kind, int rank, Slot slot, int position) {
    ActiveLoadout().EquipItem(*GiveStar(kind, rank, slot), position);
  }
  static void GiveStars(int count, std::string_view kind, int rank, Slot slot) {
    for (int i = 0; i < count; ++i) GiveStar(kind, rank, slot);
  }
  // The save has to come first: opening the page restarts the game from the save folder, and stars
  // that exist only in memory would be gone.
  void SaveAndOpenGear() {
    Ostrel::Exchange::Make([&] { Profile().Save(); });
    OpenGear();
  }
  void OpenSummary() { Tap(*Menu().object().Find("Outfit/Loadout/Summary")); }
  static StarInfoPopup& StarPopup() { return The<StarInfoPopup>(); }
  static SceneObject& Sacrifices() { return *The<QuickCombinePopup>().sacrificalStarsContainer; }
};

TEST_F(GearStarsTest, TheListIsSortedByRankFilteredBySlotAndHidesWhatIsWorn) {
  Wear("CritRate", 1, HAT, 0);
  Wear("Velocity", 2, BOOTS, 0);
  GiveStar("Shove", 3, BOOTS);
  GiveStar("CritDamage", 7, HAT);
  GiveStar("Plating", 3, VEST);
  GiveStar("Thorns", 1, VEST);
  SaveAndOpenGear();
  EXPECT_THAT(Listed(), ElementsAre("CritDamage7", "Plating3", "Shove3", "Thorns1"));

  Tap("Show equipped");
  EXPECT_THAT(Listed(),
              ElementsAre("Velocity2", "CritDamage7", "Plating3", "Shove3", "CritRate1", "Thorns1"));
  Tap("All Stars");
  Look("gear-filter");
  Tap("Boots");
  EXPECT_THAT(Listed(), ElementsAre("Velocity2", "Shove3"));

  // Leaving the page and coming back resets both the Boots filter and "Show equipped", so the four
  // stars that are not worn are listed again.
  Tap("Campaign");
  Tap("Gear");
  EXPECT_EQ(Listed().size(), 4u);
  // One child for each of the six stars: the return did not add a second set of icons to the list.
  EXPECT_EQ(Menu().itemList->childCount(), 6);
}

TEST_F(GearStarsTest, AStarIsEquippedInTheActiveLoadoutOnlyAndCanBeTakenOff) {
  // Marked as new so that opening its popup has a mark to clear. The check after a later boot
  // shows that this was saved too.
  GiveStar("Attack", 5, RADIO)->isNew = true;
  SaveAndOpenGear();
  const int bare = Profile().inventory->GetTotalAttackPower();

  Tap(Star("Attack5").object());
  Look("gear-star");
  EXPECT_TRUE(driver.Sees("Elite - Radio"));
  EXPECT_FALSE(Star("Attack5").newMarker->activeSelf());
  const std::string effect = StarPopup().text->text;
  // The driver is used directly because the fixture's own Tap waits 0.4 seconds, and the bump is
  // looked at after only 0.1.
  driver.Tap("Equip");
  driver.Wait(0.1f);
  Look("gear-star-bump");
  const Ref<SceneObject> bump = StarPopup().slotSummaryHeader->object().Find("Bump");
  EXPECT_EQ(bump->Get<Image>()->sprite, Sprite::Load("Icons/Stars/Rank5"));
  Back();
  EXPECT_THAT(Listed(), testing::IsEmpty());
  const int armed = Profile().inventory->GetTotalAttackPower();
  EXPECT_GT(armed, bare);
  EXPECT_TRUE(driver.Sees(fmt::format("ATK:{}", armed)));

  // A new boot before the battle: the cannon must get the same power from the saved loadout as the
  // page showed.
  Boot();
  EXPECT_EQ(CannonInNextBattle(driver).attackPower, armed);

  OpenGear();
  OpenSummary();
  EXPECT_TRUE(driver.Sees(effect));
  Back();
  // The first tap is on the name of the current loadout, the second picks another. Loadout 3 wears
  // nothing, so the attack falls back to the bare value.
  Tap("Loadout 1");
  Tap("Loadout 3");
  EXPECT_TRUE(driver.Sees(fmt::format("ATK:{}", bare)));
  EXPECT_EQ(CannonInNextBattle(driver).attackPower, bare);

  OpenGear();
  // Found in the list without "Show equipped", although loadout 1 wears it: only what the active
  // loadout wears is hidden, and that is now loadout 3.
  EXPECT_FALSE(Star("Attack5").inventoryItem->isNew);
  OpenSummary();
  Look("gear-summary-empty");
  Back();
  Tap("Loadout 3");
  Tap("Loadout 1");
  Tap("Show equipped");
  Tap(Star("Attack5").object());
  Tap("Unequip");

  OpenGear();
  EXPECT_THAT(Worn(RADIO), testing::Each("-"));
}

TEST_F(GearStarsTest, OnlyABetterStarTakesThePlaceOfItsKind) {
  // Worn in the last position with the four before it empty, to show that a better star replaces
  // its own kind in place and does not go to the first free position.
  Wear("CritRate", 3, HAT, 4);
  for (const int rank : {2, 3, 4}) GiveStar("CritRate", rank, HAT);
  Ostrel::Exchange::Make([&] { Profile().Save(); });
  Boot();
  const float critRateBefore = CannonInNextBattle(driver).critRate;
  OpenGear();

  // Against the worn rank 3, rank 2 is refused as worse and rank 3 as identical. Rank 4, tapped
  // after the loop, is accepted.
  for (const auto& [star, refusal] : {std::pair("CritRate2", "Better star already equipped"),
                                      {"CritRate3", "An identical star is already equipped"}}) {
    // The second tap closes the first star's popup on its way.
    Tap(Star(star).object());
    Tap("Equip");
    EXPECT_TRUE(driver.Sees(refusal));
    EXPECT_THAT(Worn(HAT), ElementsAre("-", "-", "-", "-", "CritRate3"));
    WaitOutToast();
    // A refusal leaves the star's popup open, and the count of one on the second round shows that
    // popups do not pile up.
    EXPECT_EQ(OpenPopups(), 1u);
  }
  Tap(Star("CritRate4").object());
  Tap("Equip");
  EXPECT_THAT(Worn(HAT), ElementsAre("-", "-", "-", "-", "CritRate4"));
  EXPECT_GT(CannonInNextBattle(driver).critRate, critRateBefore);
}

TEST_F(GearStarsTest, InAFullSlotThePlayerChoosesWhichStarGoes) {
  int position = 0;
  for (const char* kind : {"Plating", "Deflector", "Thorns", "Salvage", "LastStand"}) {
    // The rank rises with the position, from Plating3 at 0 to LastStand7 at 4, so each star can be
    // told apart by name below.
    Wear(kind, 3 + position, VEST, position);
    ++position;
  }
  GiveStar("WallHealth", 2, VEST);
  SaveAndOpenGear();
  EXPECT_EQ(Piece(VEST).frameDeck->state(), "frame5");

  Tap(Star("WallHealth2").object());
  Tap("Equip");
  Look("gear-star-replace");
  EXPECT_LE(StarPopup().gearInfoView->ScreenRect().max.y, Screen::Height());
  EXPECT_GE(StarPopup().popupRoot->ScreenRect().min.x, 0);
  // The choice falls on position 1, so Deflector4 goes back to the list even though the new star
  // is of a lower rank. The second tap comes after the choice is made and must replace nothing:
  // Thorns5 stays.
  Tap(StarPopup().starSummaryList[1]->object());
  Tap(StarPopup().starSummaryList[2]->object());

  OpenGear();
  EXPECT_THAT(Worn(VEST), ElementsAre("Plating3", "WallHealth2", "Thorns5", "Salvage6", "LastStand7"));
  EXPECT_THAT(Listed(), ElementsAre("Deflector4"));
}

TEST_F(GearStarsTest, FiveSpareStarsCombineIntoOneOfTheNextRank) {
  // Nine allow one combine and leave four, and the four of the other kind are one short. So 13
  // stars become 13 - 5 + 1 = 9, and the dot goes out because no five are left.
  GiveStars(9, "CritRate", 2, HAT);
  GiveStars(4, "Plating", 3, VEST);
  SaveAndOpenGear();
  EXPECT_TRUE(MainMenu::Instance()->gearDot->activeSelf());

  Tap("Quick Combine");
  Look("gear-combine");
  EXPECT_EQ(Listed(Sacrifices()), std::vector<std::string>(5, "CritRate2"));
  Tap("Combine");
  Look("gear-combine-claim");
  const ItemPtr made = IconsIn(The<ClaimItemsPopup>().object()).at(0)->inventoryItem;
  EXPECT_EQ(std::pair(made->level, made->slot), std::pair(3, HAT));
  Tap("Claim");
  EXPECT_EQ(Listed().size(), 9u);
  EXPECT_FALSE(MainMenu::Instance()->gearDot->activeSelf());

  OpenGear();
  EXPECT_EQ(Listed().size(), 9u);
  // The star in hand comes from the world before the boot, so its counterpart in the loaded
  // inventory is found by its UID.
  EXPECT_TRUE(Profile().inventory->GetItemWithUID(made->itemUID));
}

TEST_F(GearStarsTest, ALockedStarStaysOutOfCombines) {
  // Exactly five, so that locking a single one leaves four and no combine is possible, neither at
  // once nor after a new boot.
  GiveStars(5, "CritRate", 2, HAT);
  SaveAndOpenGear();
  Tap(Star("CritRate2").object());
  Tap("Lock");
  EXPECT_TRUE(Star("CritRate2").locked->object().activeSelf());
  Back();
  EXPECT_FALSE(Menu().combineDot->activeSelf());

  OpenGear();
  Tap("Quick Combine");
  EXPECT_TRUE(driver.Sees("Requires 5 Stars of the same rarity and type"));
}

TEST_F(GearStarsTest, ACombineSparesWhatWasLockedOrEquippedSinceAndWhatItDidNotShow) {
  // The popup takes five of each kind, ten in all, and leaves one CritRate2 out. That sixth star
  // could fill a gap, but it was not shown to the player and so must not be used.
  GiveStars(6, "CritRate", 2, HAT);
  GiveStars(5, "Plating", 3, VEST);
  SaveAndOpenGear();
  Tap("Quick Combine");
  const auto shown = IconsIn(Sacrifices());
  ASSERT_EQ(shown.size(), 10u);

  Tap(shown[0]->object());
  Look("gear-star-view-only");
  EXPECT_FALSE(driver.Sees("Equip"));
  Tap("Lock");
  Back();
  // Changes the profile behind the open popup, in the third loadout and not the active one. With
  // one star locked and one equipped, each group is down to four, so nothing combines and all 11
  // stars remain.
  Profile().loadouts->loadouts[2].EquipItem(*shown[5]->inventoryItem, 0);
  Tap("Combine");

  EXPECT_TRUE(driver.Sees("Requires 5 Stars"));
  EXPECT_EQ(Listed().size(), 11u);
}

TEST_F(GearStarsTest, ARichPlayersScreensFit) {
  // Replaces the profile that the constructor saved.
  SaveRichProfile();
  OpenGear();
  Tap("Show equipped");
  Look("gear-rich-equipped");
  Tap(IconsIn(*Menu().itemList).at(5)->object());
  Tap(StarPopup().slotSummaryHeader->object());
  Look("gear-rich-star");
  EXPECT_LE(StarPopup().popupRoot->ScreenRect().max.x, Screen::Width());
  Back();
  Tap(Piece(DOGTAGS).object());
  Look("gear-rich-piece");
  Back();
  OpenSummary();
  Look("gear-rich-summary");
  Back();
  // The popup is shown directly and handed a star, so this covers how it fits the screen and not
  // the way a player gets there.
  ShowPopup<RerollStarPopup>().starIcon->Setup(IconsIn(*Menu().itemList).at(0)->inventoryItem, true);
  driver.Wait(0.3f);
  Look("gear-reroll");
}

TEST_F(GearStarsTest, ACurrencyIsDescribedInABoxBelowItsIcon) {
  OpenGear();
  auto& claim = ShowPopup<ClaimItemsPopup>();
  claim.AddCurrency(CurrencyTypes::STARS, 3);
  driver.Wait(0.4f);
  SceneObject& icon = claim.claimableItemsContainer->child(0);
  Tap(icon);
  Look("currency-description");

  const Rect box = RectOf(The<CurrencyDescriptionPopup>().object()).ScreenRect();
  EXPECT_TRUE(driver.Sees("Common Star"));
  // Screen heights grow upwards, so the top edge of the box is its max.y, which must meet the
  // bottom edge of the icon within a pixel.
  EXPECT_NEAR(box.max.y, RectOf(icon).ScreenRect().min.y, 1);
  EXPECT_NEAR(box.width(), Screen::Width() / 2.0f, 1);
  // A tap in the corner closes the description alone; the claim popup under it stays open.
  driver.Tap(Vec2(5, 5));
  driver.Wait(0.4f);
  EXPECT_EQ(OpenPopups(), 1u);
}

}  // namespace
