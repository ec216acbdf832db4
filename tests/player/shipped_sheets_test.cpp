// Holds the shipped inventory sheets to what the game needs of them, whatever their numbers are.
#include <map>
#include <set>

#include "foundation/text.h"
#include "player/profile/player_profile.h"
#include "player/stages/stage_economy.h"
#include "player/stages/stage_sheets.h"
#include "player/upgrades/ingame_upgrade_manager.h"
#include "support/world_test.h"

namespace Ostrel {
namespace {

using Names = std::set<std::string>;

// Splits at spaces and drops empty pieces, so an empty text gives an empty set. Where a list runs
// over several literals, each but the last must end in a space, or two names fuse into one.
Names Words(std::string_view text) {
  Names words;
  for (const std::string& word : Split(text, ' ')) {
    if (!word.empty()) words.insert(word);
  }
  return words;
}

// What each weapon reads beyond what all of them do.
struct WeaponNeeds {
  // Without the "Weapon." of the library ID; the IDs of its cards begin with this name and a dot.
  std::string name;
  std::string_view stats;
  std::string_view milestones;
  // In lower case, since the buffs of cards and stars are lowered before they are compared with
  // these.
  std::string_view buffs;
};

// One row for each weapon of the library: the first test compares the counts, so a new weapon
// fails there until it has a row. Names are matched letter for letter.
const WeaponNeeds kWeapons[] = {
    {"AutoCannon", "", "ac_ricochet",
     "pierce attacks mini_bullets mini_base_dmg mini_mod_dmg explosion_base_dmg explosion_dmg "
     "explosion_size_base explosion_size"},
    {"CryoBullets", "Pierce", "cb_cryoblast",
     "attacks size pierce mini_bullets mini_base_dmg mini_mod_dmg mini_bullet_freeze slow_dur slow_effect "
     "mini_bullet_slow_dur mini_bullet_slow_effect knockback freeze"},
    {"RocketLauncher", "AoE", "",
     "explosion_size attacks knockback stun mini_rockets mini_base_dmg mini_mod_dmg explosion_dmg"},
    {"Mortar", "AoE", "mrt_nomin", "explosion_size attacks stun speed knockback explosion_dmg"},
    {"GasLauncher", "AoE Duration DOT DOT_Duration", "tg_no_resistance",
     "explosion_size attacks speed duration tick_rate explosion_dmg stun_chance stun_dur"},
    {"ShrapnelMissile", "AoE", "sm_field_shredding",
     "explosion_size attacks speed spawn_sf sf_dur sf_base_dmg sf_mod_dmg sf_size shredding_chanse "
     "shredding_dur shredding_dmg explosion_dmg"},
    {"CryoMines", "DOT AoE Freeze", "cm_weakened cm_sharpnel_freeze",
     "explosion_size attacks max_hp_dmg freeze explosion_dmg shrappnels shrappnel_base_dmg "
     "shrappnel_mod_dmg"},
    {"ElectricWave", "", "ew_cooldown", "size attacks knockback electrified"},
    {"IonCannon", "AoE Duration", "ew_cooldown",
     "effect_size attacks speed duration finisher_dmg finisher_aoe aoe disrupt_chance disrupt_dur "
     "dur_per_kill"},
    {"TeslaCoil", "Bounces", "",
     "attacks bounces electrified_dur explode_on_hit tc_explosion_dmg explosion_size_base explosion_size "
     "explosion_dmg_mod electric_waves electric_waves_dmg"},
};

// Added to the list of every weapon, so each weapon must be able to get each of these from a card
// or a star.
const Names kCommonBuffs = Words(
    "cd dmg crit_rate crit_dmg boss_dmg close_dmg high_hp_dmg random_dmg_min random_dmg_max projectile_speed "
    "early_wave_dmg dmg_to_debuffed debuff_duration ignore_immune_chance dmg_ballistic dmg_energy "
    "dmg_explosive dmg_cryo dmg_electronic dmg_toxic");

class ShippedSheetsTest : public WorldTest {
 protected:
  ShippedSheetsTest() { PlayerProfile::instance().Initialize(); }
  // Runs after the test body, so a warning that is still in the log by then fails the test.
  ~ShippedSheetsTest() override { EXPECT_THAT(TakeWarnings(), testing::IsEmpty()); }

  static const ItemLibrary& library() { return ItemLibrary::instance(); }
  static const IngameUpgradeManager& cards() { return IngameUpgradeManager::instance(); }

  // The most of each buff that all the cards of a weapon, or of the wall, can give in one battle.
  static std::map<std::string, float> CardBuffs(const std::string& owner) {
    std::map<std::string, float> buffs;
    for (const IngameUpgrade& card : cards().ingameUpgrades) {
      for (const auto& pair : card.upgradeValues) {
        // The dot keeps an owner from matching a longer name that starts the same way. A card of
        // 12.5 that can be taken twice adds 25. What a card requires is not looked at, so cards
        // that exclude each other are both counted.
        if (card.ID.starts_with(owner + ".") && !pair.IsEmpty())
          buffs[ToLower(pair.stat)] += pair.value * card.maxCount;
      }
    }
    return buffs;
  }

  // The same for the best star of every kind, in every slot that it fits.
  static std::map<std::string, float> StarBuffs(const std::string& asker) {
    LoadoutSummary summary;
    for (const LibraryStar& star : library().starList) {
      for (const LoadoutSlotType slot : kWearableSlots) {
        // A star for ANY is added once for each wearable slot, another star only for its own.
        if (star.possibleSlot == slot || star.possibleSlot == LoadoutSlotType::ANY)
          summary.AddItem(star, star.maxRank);
      }
    }
    std::map<std::string, float> buffs;
    summary.ForEachStat(asker, [&](const std::string& stat, float value) { buffs[ToLower(stat)] += value; });
    return buffs;
  }
};

TEST_F(ShippedSheetsTest, EveryWeaponHasWhatItsCodeReads) {
  ASSERT_EQ(library().numWeapons(), std::ssize(kWeapons));
  for (const WeaponNeeds& needs : kWeapons) {
    SCOPED_TRACE(needs.name);
    const auto* weapon = library().GetLibraryItem<LibraryWeapon>("Weapon." + needs.name);
    ASSERT_TRUE(weapon);
    const int top = weapon->maxLevel();
    EXPECT_GE(top, 20);
    for (int level = 1; level <= top; ++level) {
      for (const std::string& stat : Words(fmt::format("DMG CD {}", needs.stats)))
        EXPECT_GT(weapon->GetStat(stat, level), 0) << stat;
      EXPECT_EQ(weapon->GetUpgradePrice(level).has_value(), level < top);
      // Levels count from 1 and the list from 0, so it needs an entry for each level, empty where
      // there is no milestone. A name that leads to no milestone fails as well.
      EXPECT_EQ(weapon->GetMilestoneAtLevel(level) == nullptr, weapon->milestones[level - 1].empty());
    }
    for (const std::string& milestone : Words(needs.milestones)) {
      EXPECT_TRUE(weapon->IsMilestoneUnlockedAtLevel(milestone, top)) << milestone;
    }
  }
}

TEST_F(ShippedSheetsTest, EveryBuffCanBeHadAndNoCardIsIdle) {
  for (const WeaponNeeds& needs : kWeapons) {
    SCOPED_TRACE(needs.name);
    // The checks with contains must come before the sum for cd: [] adds an absent key with the
    // value 0, which would then fail the check of the card totals.
    auto fromCards = CardBuffs(needs.name), fromStars = StarBuffs(needs.name);
    Names read = Words(needs.buffs);
    read.insert(kCommonBuffs.begin(), kCommonBuffs.end());

    for (const std::string& buff : read)
      EXPECT_TRUE(fromCards.contains(buff) || fromStars.contains(buff)) << buff;
    // The other direction: a card may not give what the weapon does not read, nor may a total be
    // zero, as it is with a maximum count of 0. Stars are not held to this.
    for (const auto& [buff, total] : fromCards) EXPECT_TRUE(read.contains(buff) && total != 0) << buff;
    // At -100 a weapon would fire in every frame.
    EXPECT_GT(fromCards["cd"] + fromStars["cd"], -75);
  }
  EXPECT_THAT(CardBuffs("Wall"), testing::ElementsAre(testing::Key("heal_amount")));
  for (const std::string& buff : Words("health damage_reduction heal_on_boss heal_on_wave immune_attacks "
                                       "reflect_attacks immune_duration")) {
    // For a buff that no star gives, [] creates a 0, which fails.
    EXPECT_GT(StarBuffs("Wall")[buff], 0) << buff;
  }
}

TEST_F(ShippedSheetsTest, EveryReferenceOfACardOrMilestoneResolves) {
  for (const IngameUpgrade& card : cards().ingameUpgrades) {
    SCOPED_TRACE(card.ID);
    // Compares addresses, so of two cards with the same ID at least one fails.
    EXPECT_EQ(cards().GetWeaponUpgrade(card.ID), &card);
    EXPECT_FALSE(card.displayName.empty() || card.icon.empty() || Contains(card.description, "{"));
    EXPECT_TRUE(card.requiredWeapon.empty() || library().GetLibraryItem<LibraryWeapon>(card.requiredWeapon));
    for (const std::string& required : card.requiredUpgrades) EXPECT_TRUE(cards().GetWeaponUpgrade(required));
    for (const std::string& milestone : Words(card.requiredMilestone + " " + card.obsoleteMilestone)) {
      // Reached only for a card that names a milestone, since an empty name yields no word; other
      // cards may do without a libraryWeapon.
      EXPECT_THAT(card.libraryWeapon->milestones, testing::Contains(milestone));
    }
  }
  // Now from milestone to card: one whose ID starts with card_ must be required by a card and link
  // to it in its description.
  for (const Milestone& milestone : library().weaponMilestones.milestoneList) {
    if (!milestone.ID.starts_with("card_")) continue;
    const IngameUpgrade* card =
        FindBy(cards().ingameUpgrades, &IngameUpgrade::requiredMilestone, milestone.ID);
    ASSERT_TRUE(card) << milestone.ID;
    EXPECT_THAT(milestone.description, testing::HasSubstr("<link=" + card->ID + ">"));
  }
}

TEST_F(ShippedSheetsTest, ANewPlayerCanFindAStarOfEveryRankForEverySlot) {
  for (int rank = 1; rank <= kMaxStarRank; ++rank) {
    std::set<LoadoutSlotType> slots;
    for (const LibraryStar& star : library().starList) {
      if (rank < star.minRank || rank > star.maxRank) continue;
      EXPECT_EQ(star.GetRankValues(rank)->values.size(), star.stats.size()) << star.ID;
      // A star for ANY goes in as ANY and does not stand in for a slot: each wearable slot needs a
      // star of its own.
      if (star.levelReq <= 1) slots.insert(star.possibleSlot);
    }
    EXPECT_THAT(slots, testing::IsSupersetOf(kWearableSlots)) << rank;
  }
}

TEST_F(ShippedSheetsTest, GearAndPlayerLevelsClimbAllTheWay) {
  for (const LoadoutSlotType slot : kWearableSlots) {
    const LibraryGear& gear = *library().GetLibraryItem<LibraryGear>(EnumName(slot));
    EXPECT_GE(gear.maxLevel(), 30);
    // Stops one short of the top, as each step looks at the level after it.
    for (int level = 1; level < gear.maxLevel(); ++level) {
      EXPECT_TRUE(gear.GetUpgradePrice(level));
      EXPECT_GT(gear.GetAttackValue(level + 1), gear.GetAttackValue(level));
    }
  }
  const ExperienceTable& table = PlayerProfile::instance().profileData->expTable;
  EXPECT_GE(table.expTable.size(), 30u);
  for (int level = 2; level <= std::ssize(table.expTable); ++level) {
    // Entry 0 holds the experience that reaches level 2, entry 1 that of level 3, and so on;
    // having exactly that much must already count as the new level.
    EXPECT_EQ(table.LookupLevel(table.expTable[level - 2]), level);
    // The level-up popup shows one new weapon or one currency.
    const auto weapons = std::ranges::count(library().weaponList, level, &LibraryWeapon::unlockLevel);
    EXPECT_EQ(weapons + table.GetReward(level)->ToCurrencies().size(), 1u) << level;
  }
}

TEST_F(ShippedSheetsTest, EveryStageHasAnEconomy) {
  SceneObject::Create("Economy").Add<StageEconomy>(PackagedData::Read(StageEconomy::kDataPath).value());
  for (int stage = 0; stage < StageSheets::numStages; ++stage) {
    // A dearer stage could not be entered on regenerated stamina alone.
    EXPECT_LE(StageEconomy::GetEnergyCostForStage(stage),
              library().GetCurrencyInfo(CurrencyTypes::STAMINA).regenMax);
    EXPECT_GT(StageEconomy::GetDropsForStage(stage).exp, 0);
    EXPECT_GT(StageEconomy::GetChestForStage(stage, StageProgression::kChests - 1).gold, 0);
  }
  // A lookup that finds nothing falls back to a default and says so at Info level. A default such
  // as an energy cost of 5 could pass the checks above, so the log is read as well.
  EXPECT_THAT(TakeLog(LogLevel::Info), testing::IsEmpty());
}

}  // namespace
}  // namespace Ostrel
