/*
 * Gives aimed weapons their shared tools: finding targets around the centre of the weapon line,
 * launching projectiles, damaging an area and pushing enemies back. OnActivate fires when there is
 * a target, and the derived stats are recalculated on equipping and after each buff, once the base
 * class has done its part.
 */
#include "battle/weapons/aimed_weapon.h"

#include "battle/effects/projectile_manager.h"
#include "battle/enemies/modifiers.h"
#include "foundation/helpers/vector_extensions.h"

namespace {

constexpr float kSqrBlastCore = 0.1f;
constexpr float kMilestoneCooldownBuff = -50;

}  // namespace

void AimedWeapon::OnEquip() {
  WeaponBase::OnEquip();
  RecalculateBuffStats();
}

float AimedWeapon::OnActivate() {
  WeaponBase::OnActivate();
  if (target) Fire();
  return 0;
}

void AimedWeapon::OnBuffWasApplied() {
  WeaponBase::OnBuffWasApplied();
  RecalculateBuffStats();
}

Enemy* AimedWeapon::ClosestEnemy(float minRange) const {
  return Enemies().FindClosestEnemyInRange(weaponLine.Center(), maxRange, minRange, false);
}

Enemy* AimedWeapon::RandomEnemy(bool ignoreFlying) const {
  return Enemies().FindRandomEnemyInRange(weaponLine.Center(), maxRange, {}, ignoreFlying);
}

// The argument is evaluated before the call, so the usual target is searched for even when a boss
// takes its place.
Enemy* AimedWeapon::BossOr(Enemy* usual) const {
  Enemy* boss = EvaluateBossPriority();
  return boss ? boss : usual;
}

Vec3 AimedWeapon::FlatDirection(Vec3 from, Vec3 to) {
  return Normalized(Ostrel::Utils::Vector3Extensions::NoY(to - from));
}

Vec3 AimedWeapon::YawDirection(float degrees) {
  // Yaw 0 points along +z and 90 along +x, always level and of length 1.
  return {std::sin(degrees * kDegreesToRadians), 0, std::cos(degrees * kDegreesToRadians)};
}

Projectile& AimedWeapon::Shoot(ProjectileTypes type, Vec3 from, Vec3 direction, float speed) const {
  return ProjectileManager::instance().SpawnWithDirection(type, from, direction, projectileSpeedMod * speed);
}

Projectile& AimedWeapon::ShootFrom(Enemy& enemy, const Scatter& scatter) const {
  const Vec3 direction = YawDirection(Random::Range(scatter.minYaw, scatter.maxYaw));
  Projectile& shot = Shoot(scatter.type, enemy.position(), direction, scatter.speed);
  // The shot starts inside this enemy, which it would otherwise be able to hit at once.
  shot.AddEnemyIgnore(enemy);
  return shot;
}

void AimedWeapon::DamageArea(Vec3 center, float radius, float dmg, float dmgMod, DamageTypes dmgType,
                             bool ignoreResistances) {
  Enemies().DoActionForAllEnemiesInArea(
      center, radius, [&](Enemy& enemy) { DealDamage(enemy, dmg, dmgMod, dmgType, ignoreResistances); });
}

void AimedWeapon::PushAway(Enemy& enemy, Vec3 center, Vec3 heading, float seconds, float force) {
  const Vec3 away = Ostrel::Utils::Vector3Extensions::NoY(enemy.position() - center);
  // Within about 0.32 units of the centre (0.1 squared) the direction away is too short to rely
  // on, and is undefined at the centre itself, so the push follows the heading.
  enemy.ApplyModifier(
      KnockbackModifier(seconds, SqrLength(away) < kSqrBlastCore ? heading : Normalized(away), force));
}

void AimedWeapon::ApplyCooldownMilestone() {
  if (IsMilestoneUnlocked("ew_cooldown")) ApplyBuff({"CD", kMilestoneCooldownBuff});
}
