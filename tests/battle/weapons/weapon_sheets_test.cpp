// Holds the shipped weapon, card, star and milestone sheets to what the weapons really do with them.

#include <set>

#include "battle/effects/lingering_manager.h"
#include "battle/effects/projectile_manager.h"
#include "battle/effects/vfx_pool.h"
#include "battle/enemies/modifiers.h"
#include "battle/weapons/weapon_test.h"
#include "content/audio/sound_setup.h"
#include "foundation/text.h"
#include "player/library/item_library.h"
#include "player/upgrades/ingame_upgrade_manager.h"

namespace {

using Ostrel::IngameUpgrade;
using Names = std::set<std::string>;

constexpr const char* kWeapons[] = {"AutoCannon",      "CryoBullets", "RocketLauncher", "Mortar",
                                    "GasLauncher",     "CryoMines",   "ElectricWave",   "IonCannon",
                                    "ShrapnelMissile", "TeslaCoil"};

const Ostrel::ItemLibrary& Library() { return Ostrel::ItemLibrary::instance(); }

std::vector<const IngameUpgrade*> CardsOf(const WeaponBase& weapon) {
  std::vector<const IngameUpgrade*> cards;
  for (const IngameUpgrade& card : Ostrel::IngameUpgradeManager::instance().ingameUpgrades) {
    if (card.libraryWeapon == weapon.libraryWeapon) cards.push_back(&card);
  }
  return cards;
}

Names StarBuffsOf(const Ostrel::LibraryStar& star, std::string_view weapon) {
  Ostrel::LoadoutSummary summary;
  summary.AddItem(star, star.maxRank);
  Names buffs;
  summary.ForEachStat(weapon, [&](const std::string& stat, float) { buffs.insert(ToLower(stat)); });
  return buffs;
}

class WeaponSheetsTest : public ArsenalTest, public testing::WithParamInterface<const char*> {
 protected:
  WeaponSheetsTest() { StartUnarmedBattle(); }

  // Everything that the weapon, with these buffs, does to a mixed crowd in a few seconds, folded into a
  // number.
  std::size_t Outcome(const Buffs& buffs) {
    EndBattle();
    StartUnarmedBattle();
    world().clocks.fixedStepDebt = 0;
    Random::Shared() = RandomGenerator(7);

    // From the wall to the mortar's reach, in clumps: bosses, frail ones, and others that are already
    // hampered.
    std::vector<Ref<Enemy>> crowd;
    for (int i = 0; i < 36; ++i) {
      const Vec3 position{Random::Range(-3.0f, 3.0f), 0.5f, -1.5f - 0.4f * static_cast<float>(i)};
      crowd.push_back(SpawnDummy(position, i % 3 == 1 ? 30 : 1e5f));
      crowd.back()->isBoss = i % 4 == 0;
      crowd.back()->EnemyValues.Speed = 0.1f;
      if (i % 2 == 0) crowd.back()->ApplyModifier(SlowModifier(60, 0.1f));
    }
    WeaponBase& weapon = Equip(GetParam());
    weapon.ApplyBuff({"CD", -50});
    for (const WeaponBuff& buff : buffs) weapon.ApplyBuff(buff);

    std::size_t outcome = 0;
    for (int step = 0; step < 230; ++step) {
      world().Step(0.06f);
      // It holds its fire from then on, so that whatever it has set off runs out within the battle.
      if (step == 115) weapon.baseCooldown = 1000;
      for (const Enemy* enemy : crowd) {
        if (!enemy) continue;
        outcome = outcome * 31 + std::hash<float>()(enemy->currentHealth) +
                  std::hash<float>()(enemy->position().z) + enemy->activeModifiers();
      }
    }
    return outcome;
  }

  // Those of the card and of every card that it requires.
  static void CollectBuffs(const IngameUpgrade& card, Buffs& buffs) {
    for (const std::string& id : card.requiredUpgrades) {
      const IngameUpgrade* required = Ostrel::IngameUpgradeManager::instance().GetWeaponUpgrade(id);
      ASSERT_TRUE(required) << card.ID << " requires " << id;
      CollectBuffs(*required, buffs);
    }
    for (const auto& pair : card.upgradeValues) {
      if (!pair.IsEmpty()) buffs.push_back(pair.AsWeaponBuff());
    }
  }
};

TEST_P(WeaponSheetsTest, SheetsGiveExactlyWhatTheWeaponReads) {
  const WeaponBase& weapon = Equip(GetParam());
  const WeaponBase::SheetKeys read = weapon.keysRead();

  EXPECT_THAT(weapon.libraryWeapon->GetAvalibleStats(), testing::UnorderedElementsAreArray(read.stats));

  Names usedMilestones = read.milestones;
  Names offeredBuffs;
  for (const IngameUpgrade* card : CardsOf(weapon)) {
    if (!card->requiredMilestone.empty()) usedMilestones.insert(card->requiredMilestone);
    for (const auto& pair : card->upgradeValues) offeredBuffs.insert(ToLower(pair.stat));
  }
  Names reachedMilestones(weapon.libraryWeapon->milestones.begin(), weapon.libraryWeapon->milestones.end());
  reachedMilestones.erase("");
  EXPECT_EQ(reachedMilestones, usedMilestones);

  for (const auto& star : Library().starList) offeredBuffs.merge(StarBuffsOf(star, GetParam()));
  // Every weapon looks these two up, but only a weapon with an active phase has a use for the first, and none
  // deals reflected damage.
  if (GetParam() != std::string_view("IonCannon")) offeredBuffs.insert("dur_per_kill");
  offeredBuffs.insert("dmg_reflect");
  EXPECT_THAT(read.buffs, testing::IsSubsetOf(offeredBuffs));
}

TEST_P(WeaponSheetsTest, StarsThatNameTheWeaponGiveWhatItReads) {
  const Names read = Equip(GetParam()).keysRead().buffs;
  for (const auto& star : Library().starList) {
    if (StarBuffsOf(star, "AnyOtherWeapon").empty()) {
      EXPECT_THAT(StarBuffsOf(star, GetParam()), testing::IsSubsetOf(read)) << star.ID;
    }
  }
}

TEST_P(WeaponSheetsTest, EveryValueOfEveryCardChangesABattle) {
  const auto cards = CardsOf(Equip(GetParam()));
  ASSERT_EQ(Outcome({}), Outcome({})) << "equal battles must come out equal, or the comparisons say nothing";

  for (const IngameUpgrade* card : cards) {
    Buffs buffs;
    CollectBuffs(*card, buffs);
    const std::size_t whole = Outcome(buffs);

    const auto ownValues =
        std::ranges::count(card->upgradeValues, false, &IngameUpgrade::UpgradeValues::IsEmpty);
    for (int i = 1; i <= ownValues; ++i) {
      // The damage cut that pays for an extra shot is the same buff as on the plain damage card.
      if (ownValues > 1 && buffs.end()[-i].stat == "dmg") continue;
      Buffs without = buffs;
      without.erase(without.end() - i);
      EXPECT_NE(Outcome(without), whole) << card->ID << " gains nothing from " << buffs.end()[-i].stat;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Weapons, WeaponSheetsTest, testing::ValuesIn(kWeapons),
                         [](const auto& info) { return info.param; });

using FullArsenalTest = ArsenalTest;

TEST_F(FullArsenalTest, EveryStarForAllWeaponsIsReadBySome) {
  StartUnarmedBattle();
  Names read;
  for (const char* name : kWeapons) read.merge(Names(Equip(name).keysRead().buffs));
  for (const auto& star : Library().starList) {
    EXPECT_THAT(StarBuffsOf(star, "AnyOtherWeapon"), testing::IsSubsetOf(read)) << star.ID;
  }
}

TEST_F(FullArsenalTest, EndingABattleWithEverythingInFlightLeavesNothingBehind) {
  // With the real sounds, so that a name without a recipe shows in the log.
  Content::AddSoundManager(SceneObject::Create("Sound"));
  const auto objectsAfterAnEmptyBattle = [&] {
    StartUnarmedBattle();
    // The pools' own holders are made on first use, and stay.
    VFXPool::instance().GetObject(MakeTemplate("Nothing", [](SceneObject&) {}));
    EndBattle();
    return world().objectCount();
  };
  const int objectsBefore = objectsAfterAnEmptyBattle();

  StartUnarmedBattle();
  for (int i = 0; i < 40; ++i) {
    const Vec3 position{Random::Range(-4.0f, 4.0f), 0.5f, Random::Range(-18.0f, -7.0f)};
    Spawn(i % 2 == 0 ? "Enemy.Grenadier" : "Enemy.Splitter", position).currentHealth *=
        static_cast<float>(1 + i * i);
  }
  for (const char* name : kWeapons) {
    for (const IngameUpgrade* card : CardsOf(Equip(name, 20))) {
      weapons().EquipWeaponUpgrade(card->AsWeaponUpgradeChoise());
    }
  }
  RunSeconds(2.5f);
  ASSERT_FALSE(ProjectileManager::instance().activeProjectiles().empty());
  ASSERT_FALSE(LingeringManager::instance().activeEffects().empty());
  ASSERT_FALSE(VFXPool::instance().activeObjects.empty());
  EndBattle();

  // Graphics that were fading out go into their pools for the next battle, and with it.
  RunSeconds(5);
  EXPECT_THAT(Scenes::FindAll<ProjectileGraphicController>(), testing::IsEmpty());
  EXPECT_THAT(Scenes::FindAll<LingeringGraphicController>(), testing::IsEmpty());
  EXPECT_THAT(Scenes::FindAll<VFXPoolObject>(), testing::IsEmpty());
  EXPECT_EQ(objectsAfterAnEmptyBattle(), objectsBefore);
  EXPECT_THAT(TakeWarnings(), testing::Not(testing::Contains(testing::HasSubstr("SOUND"))));
}

}  // namespace
