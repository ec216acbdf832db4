/*
 * Adds a minimum range, a stun and a push to the common shell weapon. UpdateTargeting and
 * SettleAim both respect minRange, which starts at 15 and drops to 0 with the milestone.
 */
#include "battle/weapons/weapon_mortar.h"

#include "battle/enemies/modifiers.h"

namespace {

constexpr float kMinRange = 15;
constexpr float kKnockbackSeconds = 0.3f;

}  // namespace

WeaponMortar::WeaponMortar() : ShellWeapon(ProjectileTypes::MORTAR, {.gap = 0.3f}) { minRange = kMinRange; }

void WeaponMortar::RecalculateBuffStats() {
  ShellWeapon::RecalculateBuffStats();
  stunDuration = GetStatBuff("stun");
  knockbackMod = BuffFactor("knockback");
  if (IsMilestoneUnlocked("mrt_nomin")) minRange = 0;
}

Enemy* WeaponMortar::SettleAim(Enemy* crowded) const {
  if (!crowded) return nullptr;
  Enemy* boss = EvaluateBossPriority();
  // Squares are compared: with a minRange of 15, a boss at 12 fails (144 against 225) and the
  // crowd's enemy stays the aim, while one at 20 passes (400).
  return boss && SqrLength(boss->position() - weaponLine.Center()) > minRange * minRange ? boss : crowded;
}

void WeaponMortar::OnExplode(Projectile& shell) {
  const Vec3 center = shell.position();
  ShowBlast(center);
  Enemies().DoActionForAllEnemiesInArea(center, explosionSize, [&](Enemy& enemy) {
    DealDamage(enemy, baseDamage, damageMod + explosionDmgMod, DamageTypes::EXPLOSIVE);
    if (stunDuration > kNegligible) Inflict<StunModifier>(enemy, stunDuration);
    PushAway(enemy, center, shell.direction, kKnockbackSeconds, knockbackForce * knockbackMod);
  });
}
