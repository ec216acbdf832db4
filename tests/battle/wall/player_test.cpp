/*
 * Checks how the wall loses and regains health and what it reports to its listener. Hits go
 * straight to ReduceHealth, while healing comes from a card, a boss kill and a completed wave. The
 * expected values rest on a full health of 3000.
 */
#include "battle/battle_test.h"
#include "player/library/item_library.h"
#include "player/profile/player_profile.h"

using testing::ElementsAre;

namespace {

struct WallLog final : Tracked, Game::NewPlayer::IPlayerListener {
  void OnPlayerHealthChanged(int newHealth) override { health.push_back(newHealth); }
  void OnPlayerDeath() override { ++deaths; }

  std::vector<int> health;
  int deaths = 0;
};

class WallTest : public BattleTest {
 protected:
  void SetUp() override {
    // Two kills complete the first wave, and the second wave keeps the stage from being won by
    // them.
    StartUnarmedBattle("1,900,1,Enemy.Walker,2,0,,\n2,999,1,Enemy.Walker,1,0,,\n");
    wall().SetCurrenmtListener(&log);
  }

  WallLog log;
};

TEST_F(WallTest, DefencesComeInOrderReflectImmuneReduce) {
  Enemy& attacker = SpawnDummy({0, 0.5f, -10}, 1000);
  wall().reflectAttacks = 2;
  wall().immuneAttacks = 1;
  wall().damageReduction = 30;
  for (const int amount : {100, 100, 100, 25}) wall().ReduceHealth(amount, &attacker);

  // A reflected hit still goes on to the other defences. One 100 is lost to immunity, the other
  // two cost 100 - 30 = 70 each, and 25 - 30 leaves nothing to report. The attacker takes two full
  // hits, 1000 - 200.
  EXPECT_THAT(log.health, ElementsAre(2930, 2860));
  EXPECT_EQ(attacker.currentHealth, 800);
}

TEST_F(WallTest, LowHealthGivesOneSpellOfImmunity) {
  wall().immuneDuration = 2;
  wall().ReduceHealth(2250, nullptr);
  RunSeconds(1.9f);
  wall().ReduceHealth(1, nullptr);
  RunSeconds(0.2f);
  wall().ReduceHealth(10, nullptr);
  wall().ReduceHealth(10, nullptr);
  // The hit at 1.9 s falls within the 2 s of immunity. The hit that leads to 740 starts no second
  // spell, so the next one counts too.
  EXPECT_THAT(log.health, ElementsAre(750, 740, 730));
}

TEST_F(WallTest, FallsOnceAndStaysDown) {
  wall().ReduceHealth(3000, nullptr);
  EXPECT_TRUE(log.health.empty());
  wall().GainHealth(100);
  wall().ReduceHealth(3000, nullptr);
  EXPECT_EQ(log.deaths, 1);
  EXPECT_FALSE(wall().IsAlive);
}

TEST_F(WallTest, HealsByCardBossAndWaveUpToTheMaximum) {
  wall().healOnBossKill = 0.25f;
  wall().healOnWaveCompleted = 0.5f;
  wall().ReduceHealth(2000, nullptr);
  wall().ApplyIngameBuff({"heal_amount", 20});
  Kill(Spawn("Enemy.Walker_Elite", {0, 0.5f, -10}));
  Kill(Spawn("Enemy.Walker", {0, 0.5f, -10}));
  // The card heals 20% of 3000, the boss a quarter, and the walker, as second kill, ends the wave;
  // 2350 + 1500 stops at 3000.
  EXPECT_THAT(log.health, ElementsAre(1000, 1600, 2350, 3000));
}

// WallTest would start the battle in SetUp, before the loadout could be filled.
TEST_F(BattleTest, TheLoadoutsStarsStrengthenTheWall) {
  auto& profile = Ostrel::PlayerProfile::EnsureInitialized();
  for (const char* id : {"WallHealth", "Salvage"}) {
    const auto star =
        std::make_shared<Ostrel::InventoryItem>(id, Ostrel::ItemType::STAR, Ostrel::LoadoutSlotType::VEST);
    Ostrel::Exchange::Make([&] { profile.inventory->ReceiveItem(star, false); });
    profile.loadouts->GetActiveLoadout().EquipInFirstAvaliblePosition(*star);
  }
  StartBattle();
  EXPECT_GT(wall().startHealthBonus, 0);
  EXPECT_EQ(wall().Health, 3000 + wall().startHealthBonus);
  EXPECT_GT(wall().healOnBossKill, 0);
  EXPECT_LT(wall().healOnBossKill, 1);
}

}  // namespace
