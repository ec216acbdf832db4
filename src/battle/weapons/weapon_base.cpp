/*
 * Drives the fire cycle, keeps the buff table and deals damage for the weapons built on it. Each
 * frame advances either the active phase or the cooldown, and once both have run out it looks for
 * a target and fires. A changed buff goes into the table first, and the modifiers are then rebuilt
 * from it. Damage rolls read those modifiers at the moment of the hit, and a kill can lengthen the
 * active phase.
 */
#include "battle/weapons/weapon_base.h"

#include "battle/enemies/enemy.h"
#include "battle/enemies/enemy_manager.h"
#include "foundation/text.h"
#include "player/profile/player_profile.h"

namespace {

constexpr float kFirstShotDelay = 0.5f;
constexpr float kCloseRange = 6;
constexpr float kHighHealth = 0.7f;
constexpr int kLastEarlyWave = 4;

// A modifier is its unbuffed value plus its buff, which is in percent.
struct PercentBuff {
  // The key into the buff table; GetStatBuff ignores the case of its letters.
  std::string_view stat;
  float WeaponBase::*modifier;
  float unbuffed = 0;
};

constexpr PercentBuff kPercentBuffs[] = {
    {"CD", &WeaponBase::cooldownModifier, 1},
    {"DMG", &WeaponBase::damageMod, 1},
    {"crit_rate", &WeaponBase::critRate, 0.05f},
    {"crit_dmg", &WeaponBase::critDmg, 1.5f},
    {"boss_dmg", &WeaponBase::bossDmgMod},
    {"close_dmg", &WeaponBase::closeDmgMod},
    {"high_hp_dmg", &WeaponBase::highHpDmgMod},
    {"random_dmg_min", &WeaponBase::randomDmgMin},
    {"random_dmg_max", &WeaponBase::randomDmgMax},
    {"projectile_speed", &WeaponBase::projectileSpeedMod, 1},
    {"early_wave_dmg", &WeaponBase::earlyWaveDmgMod},
    {"dmg_to_debuffed", &WeaponBase::dmgToDebuffed},
    {"debuff_duration", &WeaponBase::debuffDurationMod, 1},
    {"ignore_immune_chance", &WeaponBase::ignoreimmuneChance},
};

}  // namespace

void WeaponBase::OnEquip() {
  const Ostrel::PlayerInventory& inventory = *Ostrel::PlayerProfile::instance().inventory;
  inventoryItem = inventory.GetWeaponByID(inventoryItemID);
  libraryWeapon = inventoryItem ? inventoryItem->GetLibraryItem<Ostrel::LibraryWeapon>() : nullptr;
  if (!libraryWeapon) return Log::Error("weapon: {}, is not in the player's inventory", inventoryItemID);

  baseCooldown = GetStat("CD");
  attackPower = static_cast<float>(inventory.GetTotalAttackPower());
  baseDamage = DamageStat("DMG");
  // Starts the cooldown nearly full: a cooldown of 3 starts at 2.5, so the first shot is half a
  // second away. One of 0.3 starts at 0 and is waited out whole.
  cooldownTimer = std::max(cooldown() - kFirstShotDelay, 0.0f);
  isEquipped = true;
}

float WeaponBase::OnActivate() {
  cooldownTimer = 0;
  durationTimer = 0;
  return 0;
}

void WeaponBase::OnKill(Enemy& /*killed*/) {
  // Only a phase still running is extended; a late kill cannot reopen one that has ended.
  if (duration > durationTimer) duration += durationPerKill;
}

void WeaponBase::OnBuffWasApplied() {
  // Starting from the unbuffed value keeps repeated calls from compounding. A crit_rate buff of 10
  // gives 0.05 + 0.1 = 0.15, however often this runs.
  for (const auto& [stat, modifier, unbuffed] : kPercentBuffs) this->*modifier = unbuffed + BuffShare(stat);
  durationPerKill = GetStatBuff("dur_per_kill");
  for (std::size_t type = 0; type < dmgTypeBuff.size(); ++type) {
    dmgTypeBuff[type] = BuffShare("dmg_" + EnumName(static_cast<DamageTypes>(type)));
  }
}

void WeaponBase::OnFrame() {
  if (!isEquipped) return;
  // The cooldown stands still during the active phase.
  if (duration > durationTimer) {
    durationTimer += Time::Delta();
  } else if (cooldownTimer < cooldown()) {
    cooldownTimer += Time::Delta();
  } else if (Time::Delta() > 0) {  // frames go on during a pause, and a ready weapon must not fire in them
    UpdateTargeting();
    // Without a target the cooldown stays full, so the weapon tries again next frame and fires as
    // soon as one appears. OnActivate resets both timers, and a result of 0 leads straight into
    // the cooldown.
    if (HaveTarget()) duration = OnActivate();
  }
}

float WeaponBase::GetStat(std::string_view stat) const {
  // The name is noted even when there is no library entry and the answer is 0.
  keysRead_.stats.emplace(stat);
  return libraryWeapon ? libraryWeapon->GetStat(stat, inventoryItem->level) : 0;
}

bool WeaponBase::IsMilestoneUnlocked(std::string_view milestone) const {
  keysRead_.milestones.emplace(milestone);
  return libraryWeapon && libraryWeapon->IsMilestoneUnlockedAtLevel(milestone, inventoryItem->level);
}

float WeaponBase::GetStatBuff(std::string_view stat) const {
  // A name seen before is not added twice; insert then gives back the entry already there.
  const std::string& key = *keysRead_.buffs.insert(ToLower(stat)).first;
  const auto buff = std::ranges::find(weaponBuffs, key, &WeaponBuff::stat);
  // A stat without a buff counts as 0, which leaves a modifier at its unbuffed value.
  return buff == weaponBuffs.end() ? 0 : buff->value;
}

int WeaponBase::GetStatBuffAsInt(std::string_view stat) const { return RoundToInt(GetStatBuff(stat)); }

void WeaponBase::InternalApplyBuff(const WeaponBuff& newBuff) {
  for (WeaponBuff& buff : weaponBuffs) {
    // Merging keeps one entry for buffs that are alike, which GetStatBuff needs because it stops
    // at the first match.
    if (buff.IsSameAs(newBuff)) return buff.Merge(newBuff);
  }
  weaponBuffs.push_back(newBuff);
}

void WeaponBase::ApplyBuff(const WeaponBuff& newBuff) {
  InternalApplyBuff(newBuff);
  OnBuffWasApplied();
}

void WeaponBase::LoadStarBuffs(const Ostrel::LoadoutSummary* loadoutSummary) {
  if (!loadoutSummary) return;
  loadoutSummary->ForEachStat(ReplaceAll(inventoryItemID, Ostrel::LibraryWeapon::kIDPrefix, ""),
                              [this](const std::string& stat, float value) {
                                // Goes into the table without recalculating, so the modifiers are
                                // rebuilt once, after the last stat.
                                InternalApplyBuff({stat, value});
                              });
  OnBuffWasApplied();
}

void WeaponBase::DealDamage(Enemy& target, float dmg, float dmgMod, DamageTypes dmgType,
                            bool ignoreResistances) {
  // A dead target draws no random numbers and cannot trigger OnKill a second time.
  if (!target.isAlive()) return;

  // Three statements, because each draws one random number and their order is part of the game.
  const float crit = GetCritMod();
  // The terms add up instead of multiplying: a dmgMod of 1.2 with 0.5 against bosses and 0.3 for
  // early waves makes 2. The crit stays apart and scales the damage itself.
  const float modifier = GetDamageModForType(dmgType) + dmgMod + GetCloseDamageMod(target) +
                         GetHighHpDamageMod(target) + GetRandomDamageMod() + GetEarlyWaveDamageMod(target) +
                         GetDamageToDebuffedMod(target) + (target.isBoss ? bossDmgMod : 0);
  const bool ignoreImmune = GetWillIgnoreImmune();

  const int dealt =
      target.TakeDamage(crit * dmg, modifier, dmgType, crit > 1, ignoreResistances, ignoreImmune);
  // Added as doubles, because a sum of two ints could overflow.
  totalDamageDone = TruncateToInt(static_cast<double>(totalDamageDone) + dealt);
  if (!target.isAlive()) OnKill(target);
}

float WeaponBase::GetDamageModForType(DamageTypes dmgType) const {
  return dmgTypeBuff.at(static_cast<std::size_t>(dmgType));
}

float WeaponBase::GetCloseDamageMod(const Enemy& target) const {
  const Vec3 position = target.position();
  // Measured from the nearest point of the weapon line, not its centre, so enemies near either end
  // count as close too. Squares are compared, which spares a root; a distance of exactly 6 is not
  // close.
  return SqrLength(position - weaponLine.ClosestTo(position)) < kCloseRange * kCloseRange ? closeDmgMod : 0;
}

float WeaponBase::GetHighHpDamageMod(const Enemy& target) const {
  // Exactly 70 percent still counts as high.
  return target.healthPercent() >= kHighHealth ? highHpDmgMod : 0;
}

// Without buffs both bounds are 0, and so is the result.
float WeaponBase::GetRandomDamageMod() const { return Random::Range(randomDmgMin, randomDmgMax); }

float WeaponBase::GetEarlyWaveDamageMod(const Enemy& target) const {
  return target.WaveIndex <= kLastEarlyWave ? earlyWaveDmgMod : 0;
}

float WeaponBase::GetDamageToDebuffedMod(const Enemy& target) const {
  return target.HaveAnyDebuff() ? dmgToDebuffed : 0;
}

// An ordinary hit gives 1, which DealDamage can multiply by and tells apart from a crit.
float WeaponBase::GetCritMod() const { return Random::Value() < critRate ? critDmg : 1; }

bool WeaponBase::GetWillIgnoreImmune() const { return Random::Value() < ignoreimmuneChance; }

Enemy* WeaponBase::EvaluateBossPriority() const {
  if (!useBossPrioCurve) return nullptr;
  const Vec3 origin = weaponLine.Center();
  for (Enemy* boss : EnemyManager::Instance().GetAllBosses(origin)) {
    // With a maxRange of 22, a boss at 11 reads the curve at 0.5, and one beyond 22 reads it at 1.
    const float chance =
        Clamp01(bossPrioCurve.Evaluate(Clamp01(Distance(boss->position(), origin) / maxRange)));
    // Each boss gets its own roll and the first success wins, so a later one is reached only when
    // those before it fail. At a chance of 0.5 each, the second is picked a quarter of the time.
    if (Random::Value() < chance) return boss;
  }
  return nullptr;
}
