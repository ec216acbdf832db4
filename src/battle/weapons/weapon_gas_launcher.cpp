/*
 * Lobs toxic shells whose explosion does two separate things: a blast that hurts at once, and a
 * gas cloud that lingers. The cloud calls onGasTick, which builds one poison and applies it to
 * everyone within reach. Damage and poison values are read at each tick, so a change of buffs also
 * affects clouds already standing.
 */
#include "battle/weapons/weapon_gas_launcher.h"

#include "battle/effects/lingering_manager.h"
#include "battle/enemies/modifiers.h"
#include "foundation/sound/sound_manager.h"

namespace {

constexpr float kBlastShareOfCloud = 0.667f;
constexpr float kPoisonTickRate = 0.5f;
constexpr float kLeastStunChance = 0.001f;

}  // namespace

void WeaponGasLauncher::RecalculateBuffStats() {
  ShellWeapon::RecalculateBuffStats();
  gas_duration = GetStat("Duration") * BuffFactor("Duration");
  poison_base_dmg = DamageStat("DOT");
  poison_duration = GetStat("DOT_Duration");
  // The buff divides, so a stronger one gives a smaller number: a factor of 1.25 turns 0.5 into
  // 0.4.
  poison_tick_rate = 1 / BuffFactor("tick_rate") * kPoisonTickRate;
  ignoreResistances = IsMilestoneUnlocked("tg_no_resistance");
  stunChance = BuffShare("stun_chance");
  stunDuration = GetStatBuff("stun_dur");
}

void WeaponGasLauncher::Fire() {
  StartRoutine(AttackRoutine());
  PlaySoundFX("GasLauncherFire");
}

void WeaponGasLauncher::OnExplode(Projectile& shell) {
  const Vec3 center = shell.position();
  ShowBlast(center);
  // The blast is narrower than the cloud: with an explosionSize of 3 it reaches about 2, and
  // enemies further out meet only the gas.
  DamageArea(center, explosionSize * kBlastShareOfCloud, baseDamage, damageMod + explosionDmgMod,
             DamageTypes::TOXIC, ignoreResistances);
  LingeringManager::instance()
      .Spawn(LingeringEffectTypes::GAS_CLOUD, center, explosionSize, gas_duration)
      .onTick.Subscribe(*this, &WeaponGasLauncher::onGasTick);
}

void WeaponGasLauncher::onGasTick(LingeringEffect& cloud) {
  PoisonedModifier poison(this, poison_duration * debuffDurationMod, poison_base_dmg, damageMod,
                          poison_tick_rate);
  // The milestone covers the poison as well as the blast, and each has to be told separately.
  poison.ignoreResistances = ignoreResistances;
  // An enemy that is poisoned already keeps the stun chance that its poison began with.
  if (stunChance > kLeastStunChance) poison.AddStunChanceOnTick(stunChance, stunDuration);

  Enemies().DoActionForAllEnemiesInArea(cloud.position(), explosionSize,
                                        [&](Enemy& enemy) { enemy.ApplyModifier(poison); });
}
