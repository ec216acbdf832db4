// The base page, played by taps: weapon upgrades, research and the enemy gallery.
#include "app/game_test.h"
#include "app/saved_profiles.h"
#include "battle/weapons/player_weapons.h"
#include "menus/armory/armory_menu.h"
#include "menus/armory/weapon_card.h"
#include "menus/armory/weapon_info_popup.h"
#include "menus/intel/enemy_info_popup.h"
#include "menus/intel/intel_menu.h"
#include "menus/popups/popup_manager.h"
#include "player/upgrades/ingame_upgrade_manager.h"

namespace {

using namespace Ostrel;
using enum CurrencyTypes;
using testing::ElementsAre;

constexpr const char* kCannon = "Weapon.AutoCannon";
constexpr const char* kRockets = "Weapon.RocketLauncher";

class ArmoryTest : public GameTest {
 protected:
  static PlayerWallet& Wallet() { return *PlayerProfile::instance().wallet; }
  // Returns a reference into the current profile, so a test can set the level as well as read it.
  // The weapon must be owned. Look it up again after a boot instead of keeping the reference.
  static int& LevelOf(std::string_view id) {
    return PlayerProfile::instance().inventory->GetWeaponByID(id)->level;
  }
  static const LibraryWeapon& Cannon() {
    return *ItemLibrary::instance().GetLibraryItem<LibraryWeapon>(kCannon);
  }

  // Sets the balance to exactly the given amount: whatever the profile came with is spent first,
  // in an exchange of its own, and only then is the new sum gained.
  static void Hold(int amount, CurrencyTypes type, std::string_view subType = {}) {
    Ostrel::Exchange::Make([&] { Wallet().Spend(Wallet().GetAmount(type, subType), type, subType); });
    Ostrel::Exchange::Make([&] { Wallet().GainCurrency(amount, type, subType); });
  }

  // A player who owns the first two weapons and can pay for any upgrade of the cannon.
  static void SavePlayer(int cannonLevel, int rocketsLevel, int tech = 0) {
    // Hold makes its own exchanges inside this one. No blueprints are added for the rocket
    // launcher, which the test of a refused upgrade depends on.
    Exchange::Make([&] {
      PlayerProfile& profile = SaveReturningProfile();
      LevelOf(kCannon) = cannonLevel;
      LevelOf(kRockets) = rocketsLevel;
      profile.Save();
      Hold(50'000, GOLD);
      Hold(500, BLUEPRINTS, kCannon);
      Hold(tech, TECH);
    });
  }

  // The wait lets a popup or page settle before the next tap or check.
  void Press(std::string_view target) {
    driver.Tap(target);
    driver.Wait(0.3f);
  }

  void BootToBase() {
    Boot();
    Press("Base");
  }

  // Must be called from the menus, and leaves the game in the battle, so tests call it last.
  float CannonDamageInNextBattle() {
    Press("Fight");
    driver.Wait(1);
    return The<PlayerWeapons>().GetEquippedWeapon(kCannon)->baseDamage;
  }

  // Attack power works as a percentage: at 150, a DMG stat of 20 becomes 20 * 150 / 100 = 30.
  static float CannonDamageAt(int level) {
    return Cannon().GetStat("DMG", level) * PlayerProfile::instance().inventory->GetTotalAttackPower() / 100;
  }

  // Each enemy model brings its own camera, so counting cameras counts models. Inactive ones are
  // included, or models kept on a hidden page would be missed.
  static int ModelsBelow(SceneObject& object) {
    return std::ssize(object.GetAllInChildren<Camera>(Search::IncludeInactive));
  }
};

TEST_F(ArmoryTest, AnUpgradeThroughAMilestoneIsPaidSavedAndFeltInBattle) {
  SavePlayer(1, 1);
  // Copied before the upgrade, as the balances are compared with it after the level has changed.
  const Price price = *Cannon().GetUpgradePrice(1);
  ASSERT_TRUE(Cannon().GetMilestoneAtLevel(2));
  BootToBase();
  Look("armory-new");
  Press("Auto Cannon");
  Look("weapon-new");

  Press("Upgrade");
  Look("weapon-upgrading");
  const auto& row = *The<WeaponInfoPopup>().milestoneContainer->GetInChildren<WeaponMilestoneEntry>();
  EXPECT_TRUE(row.locked->activeSelf());
  // Input is off while the unlock sequence plays. The test first waits for it to go, since waiting
  // only for its return could succeed before the sequence had begun. The lock must be gone by the
  // time input is back.
  ASSERT_TRUE(driver.WaitFor([] { return !EventSystem::Current(); }, 1));
  ASSERT_TRUE(driver.WaitFor([] { return EventSystem::Current(); }, 1));
  EXPECT_FALSE(row.locked->activeSelf());

  const Rect line = row.description->ScreenBounds();
  driver.Tap(Vec2(line.max.x - 10, line.center().y));
  driver.Wait(0.3f);
  Look("milestone-card");
  EXPECT_TRUE(
      driver.Sees(IngameUpgradeManager::instance().GetWeaponUpgrade("AutoCannon.HotLoads")->description));
  driver.Back();
  driver.Back();
  driver.Wait(0.3f);
  EXPECT_TRUE(PopupManager::instance()->activePopups.empty());
  EXPECT_TRUE(driver.Sees("Lv. 2"));

  // Booting again makes the checks read what was saved, not what was left in memory.
  Boot();
  EXPECT_EQ(LevelOf(kCannon), 2);
  EXPECT_EQ(Wallet().GetAmount(GOLD), 50'000 - price.gold);
  EXPECT_EQ(Wallet().GetAmount(BLUEPRINTS, kCannon), 500 - price.blueprints);
  EXPECT_FLOAT_EQ(CannonDamageInNextBattle(), CannonDamageAt(2));
}

TEST_F(ArmoryTest, InputComesBackWhenTheUnlockSequenceIsCutShort) {
  // Upgrade is called directly because a tap would find no event system during the sequence. The
  // other way out is the back key.
  const std::function<void()> interruptions[] = {[] { The<WeaponInfoPopup>().OnClickUpgrade(); },
                                                 [this] { driver.Back(); }};
  for (const auto& interrupt : interruptions) {
    // Puts the cannon back to level 1, so that the second round passes the level 2 milestone too.
    SavePlayer(1, 1);
    BootToBase();
    Press("Auto Cannon");
    Press("Upgrade");
    ASSERT_TRUE(driver.WaitFor([] { return !EventSystem::Current(); }, 1));
    interrupt();
    driver.Wait(0.3f);
    EXPECT_TRUE(EventSystem::Current());
  }
}

TEST_F(ArmoryTest, NothingIsSoldBeyondThePlayersMeansOrTheMaximumLevel) {
  SavePlayer(20, 1);
  ASSERT_EQ(Cannon().maxLevel(), 20);
  BootToBase();
  EXPECT_TRUE(driver.Sees("MAX"));
  // A tap on a locked card must open nothing.
  Press("Unlock at level 2");
  EXPECT_TRUE(PopupManager::instance()->activePopups.empty());

  Press("Auto Cannon");
  Look("weapon-max");
  EXPECT_TRUE(driver.Sees("Maximum level"));
  EXPECT_FALSE(driver.Sees("Upgrade"));
  driver.Back();
  driver.Wait(0.3f);

  Press("Rocket Launcher");
  // The gold would be there, but the refusal has to leave both the level and the full 50,000
  // untouched.
  Press("Upgrade");
  EXPECT_TRUE(driver.Sees("You can't afford to upgrade"));
  EXPECT_EQ(LevelOf(kRockets), 1);
  EXPECT_EQ(Wallet().GetAmount(GOLD), 50'000);
}

TEST_F(ArmoryTest, StatRowsScaleOnlyDamageAndGrowToThreeLines) {
  SaveRichProfile();
  BootToBase();
  Press("Auto Cannon");
  auto& popup = The<WeaponInfoPopup>();
  EXPECT_EQ(popup.statsViewportLayout->size().y, 56);

  const auto add = [&](std::string name, auto value, auto gain) {
    popup.AddStat(name, value, gain);
    const auto& row = *popup.statsContainer->children().back()->Get<WeaponStatEntry>();
    return std::vector{row.statText->text, row.valueText->text, row.nextValueText->text};
  };
  const int attack = PlayerProfile::instance().inventory->GetTotalAttackPower();
  // At an attack power of 100 scaled and unscaled values would look the same, and the rows below
  // would prove nothing.
  ASSERT_NE(attack, 100);
  // With an attack power of 150, 200 would show as 300.0 and the gain of 100 as +150.0. The other
  // rows keep their raw values. A gain of 0.0005 is too small to show, a negative one is still
  // green, and whole numbers get no decimals.
  EXPECT_THAT(add("DOT", 200.0f, 100.0f), ElementsAre("DOT", fmt::format("{}.0", 2 * attack),
                                                      fmt::format("<color=green>+{}.0</color>", attack)));
  EXPECT_THAT(add("fire_rate", 1.25f, 0.0005f), ElementsAre("fire rate", "1.25", ""));
  EXPECT_THAT(add("CD", 3.0f, -2.0f), ElementsAre("CD", "3.0", "<color=green>-2.0</color>"));
  EXPECT_THAT(add("Pierce", 3, 1), ElementsAre("Pierce", "3", "<color=green>+1</color>"));
  EXPECT_THAT(add("Bounces", 3, 0), ElementsAre("Bounces", "3", ""));
  // Three times the 56 of a single line.
  EXPECT_EQ(popup.statsViewportLayout->size().y, 168);
}

TEST_F(ArmoryTest, ResearchRaisesTheWeakestWeaponForItsLevelInTech) {
  SavePlayer(3, 5, 6);
  BootToBase();
  const ArmoryMenu& armory = The<ArmoryMenu>();
  // Research costs as much tech as the weakest weapon's level. The cannon at 3 costs 3 of the 6;
  // at level 4 the next one costs 4, and the 3 left no longer cover it.
  EXPECT_EQ(armory.researchCostText->text, "<color=green>6</color>/3");
  EXPECT_TRUE(armory.researchDot->activeSelf());

  Press("Research");
  EXPECT_TRUE(driver.Sees("Lv. 4"));
  EXPECT_EQ(armory.researchCostText->text, "<color=red>3</color>/4");
  EXPECT_FALSE(armory.researchDot->activeSelf());
  Press("Research");
  EXPECT_TRUE(driver.Sees("You can't afford to reseach"));
  driver.Tap(*armory.techDot->parent());
  driver.Until("Get Tech", 1);

  Boot();
  EXPECT_EQ(LevelOf(kRockets), 5);
  EXPECT_EQ(Wallet().GetAmount(TECH), 3);
  EXPECT_FLOAT_EQ(CannonDamageInNextBattle(), CannonDamageAt(4));
}

TEST_F(ArmoryTest, ResearchWithNothingToRaiseIsRefunded) {
  // The 25 tech would cover even a level 20 price, so the refusal comes from the weapons being at
  // their maximum and not from a lack of tech.
  SavePlayer(20, 20, 25);
  BootToBase();
  Press("Research");
  EXPECT_TRUE(driver.Sees("No weapon avalible for upgrade"));
  EXPECT_EQ(Wallet().GetAmount(TECH), 25);
}

TEST_F(ArmoryTest, CardsFollowALevelUpAFreeUpgradeAndARebuild) {
  SaveReturningProfile();
  BootToBase();
  ArmoryMenu& armory = The<ArmoryMenu>();
  ASSERT_TRUE(armory.weaponCards.at(2)->isLocked());
  // One point more than the first entry of the table brings the level-up that unlocks the third
  // card, with the page left open.
  Ostrel::Exchange::Make([&] {
    PlayerProfile::instance().GainExp(PlayerProfile::instance().profileData->expTable.expTable.at(0) + 1);
  });
  EXPECT_FALSE(armory.weaponCards.at(2)->isLocked());

  ItemLibrary& library = ItemLibrary::instance();
  // With no blueprints needed there is nothing to divide by, and the progress bar has to read as
  // full.
  for (Price& price : library.priceList) price.blueprints = 0;
  library.weaponList.pop_back();
  armory.RefreshWeaponList();
  // Gives the replaced cards a frame to go; any left behind would show in the child count.
  driver.Step();
  EXPECT_EQ(std::ssize(armory.weaponCards), library.numWeapons());
  EXPECT_EQ(armory.cardListParent->object().childCount(), library.numWeapons());
  EXPECT_EQ(armory.weaponCards.at(0)->progress->fillAmount, 1);
}

TEST_F(ArmoryTest, TheGalleryHoldsModelsOnlyWhileItIsShown) {
  SaveReturningProfile();
  BootToBase();
  Press("Intel");
  Look("intel-basic");
  IntelMenu& intel = The<IntelMenu>();
  const int basic = intel.basicEnemies->childCount();
  const int special = intel.specialEnemies->childCount();
  EXPECT_EQ(ModelsBelow(intel.object()), basic);
  // Going back and forth must not load a page twice. The page that is out of sight keeps its
  // models, so the total is the sum of both.
  for (const char* page : {"Special", "Basic", "Special"}) Press(page);
  Look("intel-special");
  EXPECT_EQ(ModelsBelow(intel.object()), basic + special);

  driver.Tap(*intel.specialEnemies->Find("Tank_Elite/Icon"));
  driver.Wait(0.3f);
  Look("enemy");
  EXPECT_TRUE(driver.Sees("Tank ( Elite )"));
  EXPECT_EQ(The<EnemyInfoPopup>().enemyIcon->assetPath, "Enemies/Tank_IconRender");
  EXPECT_EQ(ModelsBelow(The<EnemyInfoPopup>().object()), 1);
  driver.Back();

  Press("Campaign");
  EXPECT_EQ(ModelsBelow(intel.object()), 0);
  Press("Base");
  EXPECT_TRUE(driver.Sees("Research"));
}

TEST_F(ArmoryTest, AnEnemyIconShowsAnErrorForWhatItCannotLoadAndNeverTwoModels) {
  SaveReturningProfile();
  Boot();
  auto& popup = ShowPopup<EnemyInfoPopup>();
  EnemyIcon& icon = *popup.enemyIcon;
  popup.SetEnemyInfo("Enemy.Nobody");
  driver.Wait(0.1f);
  EXPECT_EQ(icon.stateDeck->state(), "error");

  icon.assetPath = "Enemies/Tank_iconRender";
  // Unloading before the load has finished must cancel it, or a model would turn up later. In the
  // second round only the last load may deliver one.
  icon.LoadAsync();
  icon.Unload();
  driver.Wait(0.1f);
  EXPECT_EQ(ModelsBelow(icon.object()), 0);

  icon.LoadAsync();
  icon.Unload();
  icon.LoadAsync();
  driver.Wait(0.1f);
  EXPECT_EQ(icon.stateDeck->state(), "done");
  EXPECT_EQ(ModelsBelow(icon.object()), 1);
}

TEST_F(ArmoryTest, EveryWeaponsTextsFit) {
  SaveRichProfile();
  BootToBase();
  Look("armory-rich");
  for (WeaponCard* card : The<ArmoryMenu>().weaponCards) {
    // Called directly, so a card need not be in view to be opened. There are no expectations here:
    // the test rests on Look.
    card->OnClick();
    driver.Wait(0.25f);
    Look("weapon-" + card->libWeapon->iconName);
    The<WeaponInfoPopup>().Close();
  }
  driver.Step();
  Press("Wall");
  Look("wall");
}

}  // namespace
