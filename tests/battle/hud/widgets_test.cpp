/*
 * Checks the display's widgets in a running battle: floating numbers, health bars, the boss
 * warning, fast forward and the pause. The tests change the battle directly or tap as a player
 * does, let time pass, and then read the widgets' state. Tests of floating numbers first remove
 * the weapons, since a shot would add numbers of its own.
 */
#include "battle/hud/enemy_health_bar.h"
#include "battle/hud/hud_test.h"
#include "battle/visuals/game_camera.h"

using testing::UnorderedElementsAre;

namespace {

std::vector<std::string> FloatingTexts() {
  std::vector<std::string> texts;
  for (const DamageNumber* number : Scenes::FindAll<DamageNumber>()) {
    // Gives text, font size and colour, such as "miss 36 ffffff"; the mask keeps the low 24 bits
    // of the colour.
    texts.push_back(fmt::format("{} {} {:06x}", number->text->text, number->text->fontSize,
                                number->text->color.Packed() & 0xffffff));
  }
  return texts;
}

TEST_F(HudTest, NumbersTellHitsCritsHealsAndMissesApartThenGoBack) {
  Fight();
  weapons().RemoveAllWeapons();
  Enemy& enemy = SpawnDummy(kMidLane);
  enemy.TakeDamage(512, 1, DamageTypes::ENERGY, true);
  enemy.RestoredHealth(40);
  // A chance above 1 makes the next hit a certain miss.
  enemy.EnemyValues.dodgeChance = 2;
  enemy.TakeDamage(1, 1, DamageTypes::ENERGY);
  wall().ReduceHealth(120, nullptr);
  // Only 120 was missing, so the number says +120 and not +500.
  wall().GainHealth(500);
  // The colours are in the order blue, green, red.
  EXPECT_THAT(FloatingTexts(), UnorderedElementsAre("512 54 0000ff", "+40 36 00ff00", "miss 36 ffffff",
                                                    "120 72 0000ff", "+120 72 00ff00"));

  for (int i = 0; i < 120; ++i) enemy.RestoredHealth(1);
  // The 5 numbers from above and 120 more: none is taken back for a newer one while it shows.
  EXPECT_EQ(FloatingTexts().size(), 125u);
  driver.Wait(1);
  EXPECT_TRUE(FloatingTexts().empty());
}

// The pool's order is the drawing order, so a new number takes the first free place in it.
TEST_F(HudTest, ANumberTakesTheFirstFreePlaceInThePool) {
  Fight();
  weapons().RemoveAllWeapons();
  Enemy& enemy = SpawnDummy(kMidLane);
  enemy.TakeDamage(100, 1, DamageTypes::ENERGY);
  for (const int heal : {1, 2, 3}) enemy.RestoredHealth(heal);
  const auto shown = Scenes::FindAll<DamageNumber>();
  ASSERT_EQ(shown.size(), 4u);
  // Places 1 and 3 become free, so the next number goes to 1 and the one after it to 3.
  shown[1]->GoBackToPool();
  shown[3]->GoBackToPool();
  enemy.RestoredHealth(4);
  EXPECT_EQ(shown[1]->text->text, "+4");
  EXPECT_TRUE(shown[3]->GetIsInPool());
  enemy.RestoredHealth(5);
  EXPECT_EQ(shown[3]->text->text, "+5");
}

TEST_F(HudTest, TheHealthTrailFollowsTheFill) {
  Fight();
  const PlayerHealthBar& bar = *hud().playerHealthBar;
  wall().ReduceHealth(1500, nullptr);
  driver.Wait(0.25f);
  EXPECT_EQ(bar.fillWidth->_widthScale, 50);
  // The fill drops to 50 at once, while the trail takes half a second from 100 and is halfway
  // after 0.25.
  EXPECT_NEAR(bar.dmgAnimationWidth->_widthScale, 75, 2);
  Look("intro");
  driver.Wait(0.3f);
  EXPECT_EQ(bar.dmgAnimationWidth->_widthScale, 50);
}

TEST_F(HudTest, ABossIsAnnouncedAndFollowedByItsBar) {
  Fight();
  driver.Wait(2.1f);
  Enemy& boss = Spawn("Enemy.Walker_Elite", {2, 0.5f, -8});
  boss.TakeDamage(boss.maxHealth / 4, 1, DamageTypes::REFLECT, true);
  wall().ReduceHealth(400, nullptr);
  driver.Wait(0.4f);
  Look("boss-warning");
  EXPECT_TRUE(driver.Sees("Elite Incoming!"));

  const Ref<EnemyHealthBar> bar = boss.enemyHealthBar;
  EXPECT_NEAR(bar->fillImage->fillAmount, boss.healthPercent(), 0.01f);
  EXPECT_NEAR(bar->object().position().x,
              GameCamera::Instance()->Camera->WorldToScreenPoint(boss.position()).x, 1);
  driver.Wait(2.5f);
  EXPECT_FALSE(driver.Sees("Elite Incoming!"));
  Kill(boss);
  driver.Step();
  // The reference turns false once the bar is destroyed, which happens along with its boss.
  EXPECT_FALSE(bar);
}

TEST_F(HudTest, AnAdBuysFastForwardWhichRunsOutEvenWhilePaused) {
  Fight();
  WatchAd("Free");
  EXPECT_TRUE(driver.Sees("05m 00s"));
  // The ad only grants time; the speed stays normal until the toggle is tapped.
  EXPECT_EQ(Time::Scale(), 1);
  EXPECT_THAT(ReadFile(saveFolder() / "profile.save").value_or(""),
              testing::HasSubstr(R"("fastForwardTimeLeft":300.0)"))
      << "the ad's time is saved with it";

  driver.Tap("/HUD/FastForward/Toggle");
  driver.Wait(1.5f);
  Look("fast-forward");
  EXPECT_EQ(Time::Scale(), 1.5f);
  // The budget runs in real time, not at the faster speed: 300 - 1.5 = 298.5, shown without the
  // fraction.
  EXPECT_TRUE(driver.Sees("04m 58s"));

  // One second is left, and the pause outlasts it, so the battle resumes at normal speed with the
  // ad on offer again.
  profile().profileData->fastForwardTimeLeft = 1;
  driver.Back();
  driver.Wait(1.5f);
  EXPECT_TRUE(paused());
  driver.Tap("Continue");
  EXPECT_EQ(Time::Scale(), 1);
  EXPECT_TRUE(driver.Sees("Free"));
}

TEST_F(HudTest, ASkippedAdLeavesAPauseThatTheBackKeyEnds) {
  Fight();
  driver.Tap("Free");
  driver.Wait(0.5f);
  driver.Tap("Skip");
  driver.Wait(0.5f);
  EXPECT_TRUE(paused());
  // A skipped ad grants no time.
  EXPECT_EQ(profile().profileData->fastForwardTimeLeft, 0);
  driver.Back();
  EXPECT_FALSE(paused());
}

TEST_F(HudTest, BoughtFastForwardHasNoBudget) {
  // Set before the battle starts, so the display begins without the ad's offer or a countdown.
  profile().profileData->boughtFastForward = true;
  Fight();
  driver.Tap("/HUD/FastForward/Toggle");
  driver.Wait(1);
  EXPECT_EQ(Time::Scale(), 1.5f);
  EXPECT_FALSE(driver.Sees("Free") || driver.Sees("00m"));
}

TEST_F(HudTest, TheIntroBattleCannotBePaused) {
  Fight();
  // Called directly because the fixture starts past the intro.
  hud().HideHUDElementsOnFirstPlay();
  driver.Back();
  EXPECT_FALSE(paused() || hud().pauseButton->object().activeSelf());
}

}  // namespace
