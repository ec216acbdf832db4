// The shell, its popups and the level-up popup.
#include "app/main_menu_test.h"
#include "app/payout_tally.h"
#include "battle/session/game_session_manager.h"
#include "engine/input/input.h"
#include "foundation/text.h"
#include "menus/gear/currency_description_popup.h"
#include "menus/icons/currency_description.h"
#include "menus/icons/rarity_info.h"
#include "menus/menu_helpers.h"
#include "menus/popups/generic_popup.h"
#include "menus/rewards/claim_popups.h"
#include "menus/rewards/level_up_popup.h"
#include "menus/shell/commander_render_controller.h"

namespace {

using Ostrel::GenericPopup;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

// Adds to the menu fixture a way to come back from a battle with a chosen level. The tests save a
// profile before they boot, since the menu is built from what was saved.
class ShellTest : public MainMenuTest {
 protected:
  // As after a battle that took the player into that level.
  void ReturnWithLevel(int level) {
    // The table entry at level - 2 is the experience that has to be exceeded to reach the level,
    // so the level must be at least 2. In a table of 10, 20, 30 and so on, level 8 reads the entry
    // 70, and a player at 31 gains 70 + 1 - 31 = 40, which makes 71.
    const Ostrel::ProfileData& data = *Profile().profileData;
    Ostrel::Exchange::Make(
        [&] { Profile().GainExp(data.expTable.expTable.at(level - 2) + 1 - data.experience); });
    // Called after the gain is committed, because the menu decides here whether there is
    // experience or a level to show.
    MainMenu::Instance()->OnStageComplete();
  }
};

TEST_F(ShellTest, NamesANamelessPlayerOnce) {
  SaveReturningProfile();
  Boot();
  const std::string name = Profile().profileData->playerName;
  EXPECT_THAT(name, testing::MatchesRegex("Commander_[0-9]{1,6}"));
  // Moves the shared generator on, so that a name drawn again at the second boot would most likely
  // differ from the first and be noticed.
  Random::Shared().Next();
  Boot();
  EXPECT_TRUE(driver.Sees(name));
}

TEST_F(ShellTest, TabsUnlockWithBattlesAndBringTheirCurrencies) {
  SaveReturningProfile(0);
  Boot();
  Look("fight-new-player");
  // A locked tab is found by its unlock text, and a press on it must leave the deck where it was.
  Press("Unlock after Battle 1");
  EXPECT_EQ(MainMenu::Instance()->menuDeck->state(), "Fight");
  Press("/MainMenu/Screen/TopBar/Currencies/GOLD");
  EXPECT_TRUE(driver.Sees("Complete Battle 3 to unlock Shop"));
  Look("toast");

  // Completing the first stage is enough to open the gear tab without another boot.
  Ostrel::Exchange::Make([&] { Profile().progression->CompleteStage(0, 1); });
  Press("Gear");
  EXPECT_EQ(MainMenu::Instance()->menuDeck->state(), "Gear");
  // This is the stamina counter, which the Gear tab shows and the Base tab replaces with its own
  // currencies, TECH among them.
  EXPECT_TRUE(driver.Sees("50/50"));
  Press("Base");
  EXPECT_FALSE(driver.Sees("50/50"));
  EXPECT_TRUE(Scenes::FindObject("/MainMenu/Screen/TopBar/Currencies/TECH"));
}

TEST_F(ShellTest, StaminaShowsItsTimerOnlyBelowTheCap) {
  SaveReturningProfile();
  Boot();
  // The text stops after the tens of the seconds, so it fits the countdown for the ten seconds
  // from 02m 50 to 02m 59 and does not hang on the exact moment of the check.
  EXPECT_FALSE(driver.Sees("02m 5"));
  // One point below the cap of 50 is enough to start the timer.
  Ostrel::Exchange::Make([&] { Profile().wallet->Spend(1, CurrencyTypes::STAMINA); });
  driver.Until("02m 5", 2);
  EXPECT_TRUE(driver.Sees("49/50"));
}

TEST_F(ShellTest, BackClosesTheNewestPopupAndThenAsksToQuit) {
  SaveReturningProfile();
  Boot();
  // Collects the callbacks in the order they arrive, which shows which popup a Back reached. The
  // two popups are of different kinds because a second one of the same kind would replace the
  // first.
  std::vector<std::string> canceled;
  ShowPopup<Ostrel::ClaimItemsPopup>([&](const auto& result) {
    if (result.wasCanceled) canceled.push_back("older");
  });
  ShowPopup<GenericPopup>([&](const auto& result) {
    if (result.wasCanceled) canceled.push_back("newer");
  });
  driver.Back();
  EXPECT_THAT(canceled, ElementsAre("newer"));
  driver.Back();
  EXPECT_THAT(canceled, ElementsAre("newer", "older"));

  // With no popup left to close, Back brings up the question about quitting.
  driver.Back();
  driver.Wait(0.4f);
  Look("quit");
  Press("No");
  EXPECT_EQ(driver.quits(), 0);
  // Asked again after a No, so that the refusal is shown not to block a later Yes. The count then
  // goes from 0 to 1.
  driver.Back();
  driver.Until("Are you sure you want to quit playing?");
  Press("Yes");
  EXPECT_EQ(driver.quits(), 1);
}

TEST_F(ShellTest, OnTheWayToABattleBackClosesPopupsButAsksNothing) {
  SaveReturningProfile();
  Boot();
  // A bare tap, without the 0.4 seconds that Press waits, so that the popup opens while the way to
  // the battle has just begun.
  driver.Tap("Fight");
  bool canceled = false;
  ShowPopup<GenericPopup>([&](const auto& result) { canceled = result.wasCanceled; });
  driver.Back();
  EXPECT_TRUE(canceled);
  driver.Back();
  // Long enough for a question about quitting to appear if the second Back had raised one, and for
  // the session checked below to exist.
  driver.Wait(3);

  EXPECT_FALSE(driver.Sees("Quit?"));
  EXPECT_EQ(OpenPopups(), 0);
  EXPECT_FALSE(GameSessionManager::Instance().currentSessions.empty());
  EXPECT_EQ(driver.quits(), 0);
}

TEST_F(ShellTest, ASecondPopupOfAKindReplacesTheFirstAndABlockingOneStays) {
  SaveReturningProfile();
  Boot();
  // The Ref is kept to see the first popup go: it tests false once its object is destroyed, as
  // checked further down.
  const Ref first = &ShowPopup<LevelUpPopup>();
  auto& second = ShowPopup<LevelUpPopup>();
  EXPECT_EQ(OpenPopups(), 1);
  // The first popup has already been replaced in the manager, so closing it draws a warning and
  // must leave the second one alone.
  first->ClosePopup();
  EXPECT_THAT(TakeWarnings(), testing::Contains(HasSubstr("wasn't in the popup system")));

  second.ClosePopup();
  // With BLOCK, neither Back nor a tap near the screen's corner, outside the popup, may close it,
  // so one popup is still open after both.
  ShowPopup<GenericPopup>().clickOutsideBehaviour = GenericPopup::ClickOutsideBehaviour::BLOCK;
  driver.Back();
  Press(Vec2(10, 10));
  EXPECT_FALSE(first);
  EXPECT_EQ(OpenPopups(), 1);

  // A manager exists already, so a second one has to be reported as an error. The message is
  // compared whole, and has to change here if it changes there.
  Ostrel::PopupManager::CreatePopupManager();
  EXPECT_THAT(TakeErrors(), ElementsAre("trying to create multiple popupmangers"));
}

TEST_F(ShellTest, AToastLivesTwoSecondsOfGameTime) {
  SaveReturningProfile();
  Boot();
  ShowToast("Hello");
  // 1.5 seconds of game time pass, then a second at scale 0 that adds nothing, then 0.55 more:
  // 2.05 in all, just past the two seconds. Were the toast timed in real seconds, it would be gone
  // at 2.5, before the check in the middle.
  driver.Wait(1.5f);
  Time::SetScale(0);
  driver.Wait(1);
  EXPECT_TRUE(driver.Sees("Hello"));
  Time::SetScale(1);
  driver.Wait(0.55f);
  EXPECT_EQ(OpenPopups(), 0);
}

TEST_F(ShellTest, TheCommanderFollowsAFingerTurnsBackAndSalutesOnlyForATap) {
  SaveReturningProfile();
  Boot();
  auto& commander = The<CommanderRenderController>();
  const Rect view = RectOf(commander.object()).ScreenRect();
  const Vec2 middle = (view.min + view.max) / 2.0f;
  // The commander rests at a yaw of 180 degrees, so a drag of 40 to the right must turn it by more
  // than 30.
  driver.Drag(middle, middle + Vec2(40, 0));
  EXPECT_LT(commander.commanderTransform->localEulerAngles().y, 150);
  // Time for the turn back to the resting yaw once the finger has lifted.
  driver.Wait(0.6f);
  EXPECT_NEAR(commander.commanderTransform->localEulerAngles().y, 180, 0.1f);
  // Still Idle here shows that the drag was not taken for a tap; the press that follows in the
  // same place is what starts the salute.
  EXPECT_EQ(commander.animator->stateName(), "Idle");
  Press(middle);
  EXPECT_NE(commander.animator->stateName(), "Idle");
}

TEST_F(ShellTest, ExperienceWithoutANewLevelShowsTheBarAndClosesItself) {
  SaveReturningProfile();
  Boot();
  // Nothing was gained yet, so coming back opens no popup.
  MainMenu::Instance()->OnStageComplete();
  driver.Step();
  EXPECT_EQ(OpenPopups(), 0);

  // Too little for a new level, so the popup has just the bar to show, and goes away without a
  // press.
  Ostrel::Exchange::Make([&] { Profile().GainExp(60); });
  MainMenu::Instance()->OnStageComplete();
  driver.Wait(1.2f);
  Look("experience");
  EXPECT_NEAR(The<LevelUpPopup>().expBarFill->fillAmount, 0.3f, 0.05f);
  EXPECT_TRUE(driver.WaitFor([] { return OpenPopups() == 0; }, 3));
  // The counter has to be back at zero, or the next return would show the same experience again.
  EXPECT_EQ(MainMenu::Instance()->expGainedDuringSession, 0);
}

TEST_F(ShellTest, ANewLevelShowsItsWeapon) {
  SaveReturningProfile();
  Boot();
  ReturnWithLevel(2);
  driver.Until("Cryo Gun");
  driver.Wait(0.4f);
  Look("level-up-weapon");
  // The weapon's icon opens its details on top of the level-up popup, which makes two, and offers
  // no upgrade there.
  Press(The<LevelUpPopup>().unlockedWeaponIcon->object());
  EXPECT_EQ(OpenPopups(), 2);
  EXPECT_FALSE(driver.Sees("Upgrade"));
}

// Each level pays its own reward, in the same commit as the experience, and the popup only shows them. A
// level at which a weapon unlocks pays no currency.
TEST_F(ShellTest, OfSeveralLevelsEachPaysItsOwnRewardOnceAndAtOnce) {
  // Replaces the experience table before the boot that reads it. Levels are 10 apart, and those
  // whose rewards are not under test list 1 gold, so that a payment made by mistake shows up as a
  // change in gold.
  WriteDataFile("Inventory/exp.csv",
                "ID,Experience,gold,platinum,tech,stamina,commandp_oints,crystals,materials,blueprints\n"
                "L1,10,1,0,0,0,0,0,0,0\nL2,20,1,0,0,0,0,0,0,0\nL3,30,1,0,0,0,0,0,0,0\nL4,40,1,0,0,0,0,0,0,0\n"
                "L5,50,0,75,0,0,0,0,0,0\nL6,60,1,0,0,0,0,0,0,0\nL7,70,1,0,0,0,0,0,0,0\n"
                "L8,80,0,0,0,0,3,10,0,0\nL9,90,1,0,0,0,0,0,0,0\n");
  SaveReturningProfile();
  // 31 is one above the 30 of the third row, which makes the player level 4.
  Profile().profileData->experience = 31;
  Ostrel::Exchange::Make([&] { Profile().profileData->Save(); });
  Boot();
  ASSERT_EQ(Profile().level(), 4);
  const int gold = Held(CurrencyTypes::GOLD);
  const int platinum = Held(CurrencyTypes::PLATINUM);
  const int energy = Held(CurrencyTypes::ENERGY);
  ReturnWithLevel(8);
  // One frame and no more: the rewards must be in the wallet before the popup has been played
  // through or pressed.
  driver.Step();
  // Level 5 pays 75 platinum, 6 and 7 unlock weapons, and 8 pays 10 energy for its crystals.
  EXPECT_EQ(Held(CurrencyTypes::PLATINUM), platinum + 75);
  EXPECT_EQ(Held(CurrencyTypes::ENERGY), energy + 10);
  // Levels 6 and 7 list 1 gold each, and the balance stays as it was because their weapons take
  // the place of currency.
  EXPECT_EQ(Held(CurrencyTypes::GOLD), gold);

  driver.Until("Continue");
  driver.Wait(0.4f);
  Look("level-up-currency");
  EXPECT_THAT(ListedCurrencies(), ElementsAre(CurrencyTypes::PLATINUM, CurrencyTypes::ENERGY));
  Press("Continue");
  EXPECT_EQ(OpenPopups(), 0);

  // Starts again from the saved files: the rewards must have been kept, and pressing Continue must
  // not have paid them a second time.
  Boot();
  EXPECT_EQ(Held(CurrencyTypes::PLATINUM), platinum + 75);
  EXPECT_EQ(Held(CurrencyTypes::ENERGY), energy + 10);
}

// From level 4 to 6 at once, as a quick fight of Battle 7 can take a player at 640 experience: level 5 pays
// 75 platinum and level 6 unlocks the Gas Launcher. The popup shows what the wallet received, beside the
// weapon.
TEST_F(ShellTest, LevelsReachedAtOnceShowEveryRewardPaidBesideTheLastOnesWeapon) {
  Ostrel::Exchange::Make([&] { SaveReturningProfile(6).GainExp(640); });
  Boot();
  ASSERT_EQ(Profile().level(), 4);
  // A copy and not a reference, since the wallet is about to change and is compared with this.
  const std::vector<Ostrel::Currency> before = Profile().wallet->currencies;
  ReturnWithLevel(6);
  std::vector<Ostrel::Currency> paid;
  for (const Ostrel::Currency& now : Profile().wallet->currencies) {
    // A currency missing from the earlier wallet counts as 0, so one received for the first time
    // is listed with its full amount.
    const auto held = std::ranges::find(before, now.ID, &Ostrel::Currency::ID);
    const int gained = now.amount - (held != before.end() ? held->amount : 0);
    if (gained > 0) paid.push_back({gained, now.GetCurrencyType(), now.GetSubType()});
  }
  ASSERT_THAT(paid, ElementsAre(Ostrel::Currency(75, CurrencyTypes::PLATINUM)));

  driver.Until("Continue");
  driver.Wait(0.4f);
  Look("level-up-weapon-and-currency");
  const LevelUpPopup& popup = The<LevelUpPopup>();
  std::vector<Ostrel::Currency> shown;
  for (const SceneObject* entry : popup.currencyRewardContainer->children()) {
    const auto& icon = *entry->Get<CurrencyIconUniversal>();
    // Text that is not a number becomes -1, which can match no paid amount, so the comparison
    // below fails and prints it.
    shown.push_back({TryParseInt(icon.Quantity->text).value_or(-1), icon.currency, icon.currencySubType});
  }
  EXPECT_EQ(shown, paid);
  EXPECT_TRUE(driver.Sees("New Weapon"));
  EXPECT_TRUE(driver.Sees("Gas Launcher"));
  EXPECT_TRUE(driver.Sees("Promotion Bonus"));
  EXPECT_TRUE(driver.Sees("75"));
}

// The payout of a battle that ended before its result screen had counted it up. It was saved in the order of
// the currencies, and is listed in the screen's.
TEST_F(ShellTest, AStartShowsABattlesPayoutThatWasNotYetSeenAndGrantsNothingMore) {
  SaveReturningProfile();
  {
    // The star must be in the saved inventory, because the list of rewards refers to it by its UID
    // alone.
    const Ostrel::ItemPtr star =
        GiveStar(Ostrel::ItemLibrary::instance().starList[0].ID, 2, Ostrel::LoadoutSlotType::HAT);
    Ostrel::Exchange::Make([&] { Profile().inventory->Save(); });
    Ostrel::ProfileData& data = *Profile().profileData;
    // Experience is saved last here but is expected second on the screen, after gold and before
    // materials, which tells the two orders apart.
    data.rewardsToShow.currencies = {{120, CurrencyTypes::GOLD},
                                     {3, CurrencyTypes::MATERIALS, "hat"},
                                     {2, CurrencyTypes::BLUEPRINTS, "Weapon.AutoCannon"},
                                     {40, CurrencyTypes::EXPERIENCE}};
    data.rewardsToShow.items = {star->itemUID};
    Ostrel::Exchange::Make([&] { data.Save(); });
  }
  Boot();
  const int gold = Held(CurrencyTypes::GOLD);
  driver.Until("Rewards");
  Look("unseen-rewards");
  EXPECT_THAT(ListedKinds(*The<Ostrel::ClaimItemsPopup>().claimableItemsContainer),
              ElementsAre(CurrencyTypes::GOLD, CurrencyTypes::EXPERIENCE, CurrencyTypes::MATERIALS,
                          CurrencyTypes::BLUEPRINTS, CurrencyTypes::STARS));
  // The 40 experience of the unseen payout are taken up as gained, so that the menu can show them
  // after the claim.
  EXPECT_EQ(MainMenu::Instance()->expGainedDuringSession, 40);
  driver.Tap("Claim");
  driver.Wait(3);
  // The 120 gold of the list are for show, so the claim must leave the balance as it was.
  EXPECT_EQ(Held(CurrencyTypes::GOLD), gold);

  // Seeing the payout clears the saved list, so the next start has nothing to show.
  Boot();
  driver.Wait(1);
  EXPECT_EQ(OpenPopups(), 0);
  EXPECT_TRUE(Profile().profileData->rewardsToShow.empty());
}

// Sub-types are saved in lower case, and the icons name them in the case of their decks and of the library.
// Each line has an amount of its own, by which its icon is found.
TEST_F(ShellTest, EveryCurrencySubTypeComesBackFromASaveIntoItsOwnIcon) {
  struct Row {
    Ostrel::Currency saved;
    std::string currencyState;
    std::string materialState;  // for materials
    std::string weapon;         // for blueprints, its ID
  };
  SaveReturningProfile();
  std::vector<Row> rows;
  const auto add = [&](CurrencyTypes type, std::string_view subType, std::string material,
                       std::string weapon) {
    // Amounts run 1, 2, 3 and so on by row: the nine plain currencies take 1 to 9 and the first
    // material gets 10. No two rows share a quantity text.
    const int amount = static_cast<int>(rows.size()) + 1;
    rows.push_back({{amount, type, subType}, ToText(type), std::move(material), std::move(weapon)});
  };
  for (const CurrencyTypes type :
       {CurrencyTypes::GOLD, CurrencyTypes::PLATINUM, CurrencyTypes::TECH, CurrencyTypes::STAMINA,
        CurrencyTypes::COMMAND_POINTS, CurrencyTypes::CRYSTALS, CurrencyTypes::ENERGY, CurrencyTypes::STARS,
        CurrencyTypes::QF_CONSUMABLE}) {
    add(type, "", "", "");
  }
  for (const Ostrel::LoadoutSlotType slot : Ostrel::kWearableSlots) {
    add(CurrencyTypes::MATERIALS, ToText(slot), ToText(slot), "");
  }
  for (const Ostrel::LibraryWeapon& weapon : Ostrel::ItemLibrary::instance().weaponList) {
    add(CurrencyTypes::BLUEPRINTS, weapon.ID, "", weapon.ID);
  }
  Ostrel::ProfileData& data = *Profile().profileData;
  for (const Row& row : rows) data.rewardsToShow.currencies.push_back(row.saved);
  Ostrel::Exchange::Make([&] { data.Save(); });
  // Proves that the file really holds the lower-case forms, without which the icon checks below
  // would say nothing about reading them back.
  EXPECT_THAT(ReadFile(saveFolder() / "profile.save").value_or(""),
              testing::AllOf(HasSubstr("\"materials:dogtags\""),
                             HasSubstr("\"blueprints:weapon.autocannon\""), HasSubstr("\"qf_consumable\"")));

  Boot();
  driver.Until("Rewards");
  const auto icons = Scenes::FindAll<CurrencyIconUniversal>();
  // Ends the test when an icon is missing, because iconOf dereferences what it finds without
  // checking for the end.
  ASSERT_EQ(icons.size(), rows.size());
  const auto iconOf = [&](const Row& row) -> CurrencyIconUniversal& {
    return **std::ranges::find(icons, ToText(row.saved.amount),
                               [](const CurrencyIconUniversal* icon) { return icon->Quantity->text; });
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.saved.ID);
    const CurrencyIconUniversal& icon = iconOf(row);
    EXPECT_EQ(icon.currencyDeck->state(), row.currencyState);
    if (!row.materialState.empty()) {
      EXPECT_EQ(icon.materialDeck->state(), row.materialState);
    }
    if (!row.weapon.empty()) {
      // Looked up by the ID in the library's own spelling, and compared by sprite, so a sub-type
      // that came back in the wrong case would show another picture.
      const auto& weapon = *Ostrel::ItemLibrary::instance().GetLibraryItem<Ostrel::LibraryWeapon>(row.weapon);
      EXPECT_EQ(icon.blueprintIcon->sprite, icon.blueprintIconBucket->Get(weapon.blueprintIconName()));
    }
  }

  // As on the result screen, a tap on blueprints says what they are for.
  const Row& autoCannon = *std::ranges::find(rows, "Weapon.AutoCannon", &Row::weapon);
  iconOf(autoCannon).OnButtonPressed();
  EXPECT_EQ(The<Ostrel::CurrencyDescriptionPopup>().Text->text,
            "Blueprints for this weapon. Spend them in the armory to upgrade it.");
}

TEST_F(ShellTest, RewardIconsDescribeTheirSubTypeAndTheStagesStars) {
  SaveReturningProfile();
  Boot();
  auto& popup = ShowPopup<Ostrel::ClaimItemsPopup>();
  // The four currencies are added in the order in which the icons are indexed below: a known slot,
  // a slot without a picture, a blueprint and an unknown type.
  popup.AddCurrency(CurrencyTypes::MATERIALS, 3, "HAT");
  popup.AddCurrency(CurrencyTypes::MATERIALS, 4, "CAPE");
  popup.AddCurrency(CurrencyTypes::BLUEPRINTS, 5, "Weapon.Mortar");
  popup.AddCurrency(CurrencyTypes::UNKNOWN, 0);
  for (int i = 0; i < 6; ++i)
    popup.AddItem(
        GiveStar(Ostrel::ItemLibrary::instance().starList[0].ID, i + 1, Ostrel::LoadoutSlotType::HAT));
  driver.Wait(0.4f);
  Look("claim-many");

  const auto icons = Scenes::FindAll<CurrencyIconUniversal>();
  EXPECT_EQ(icons.at(1)->materialDeck->state(), "unknown");
  // This icon carries the name of its picture as sub-type, not the weapon's ID that was passed in.
  EXPECT_EQ(icons.at(2)->currencySubType, "BLUEPRINT_FILLED");
  EXPECT_EQ(icons.at(3)->currencyDeck->state(), "MISSING");
  Press(icons.at(0)->object());
  EXPECT_TRUE(driver.Sees("upgrading your hat"));

  // The chances are those of stage 0, where Elite stars do not drop and so must not be listed.
  const std::string stars = DescribeCurrency(CurrencyTypes::STARS, "", "3", 0);
  EXPECT_THAT(stars, testing::AllOf(HasSubstr("Up to 3 "),
                                    HasSubstr("<color=#C2C2C2>Common Star: </color>66.31%<br>"),
                                    HasSubstr("Epic Star: </color>1.10%"), Not(HasSubstr("Elite"))));
}

TEST(RarityInfoTest, ReadsHexColoursAndKnowsSevenRanks) {
  // A lone seventh digit leaves red as it is, while a full eighth brings in the alpha, as the
  // all-zero colour shows. Fewer than six digits, or a letter beyond f, throws.
  EXPECT_EQ(RarityInfo::FromHex("ff00000"), Color::Red());
  EXPECT_EQ(RarityInfo::FromHex("00000000"), Color::Clear());
  EXPECT_THROW(RarityInfo::FromHex("fffff"), FormatError);
  EXPECT_THROW(RarityInfo::FromHex("ffzzff"), FormatError);
  EXPECT_EQ(RarityInfo::RarityNameFromRarity(7), "Unrivaled");
  // A rank past the last one gets a name of its own instead of an exception.
  EXPECT_EQ(RarityInfo::RarityNameFromRarity(8), "Unknown");
}

}  // namespace
