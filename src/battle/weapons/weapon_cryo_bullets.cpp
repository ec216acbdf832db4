/*
 * Fires piercing cryo bullets and their minis, and ends each hit of either kind in Chill, which
 * slows, freezes and may burst the dead. RecalculateBuffStats works out the fields that the hit
 * handlers read, so a hit uses the values of the moment it lands, not those of the shot. Both
 * handlers deal their damage first, because Chill tests whether the enemy survived it.
 */
#include "battle/weapons/weapon_cryo_bullets.h"

#include "battle/effects/vfx_pool.h"
#include "battle/enemies/modifiers.h"
#include "foundation/text/rounding.h"

namespace {

constexpr float kKnockbackSeconds = 0.2f;
constexpr float kBlastRadius = 2;
constexpr float kBlastDamage = 0.5f;

}  // namespace

WeaponCryoBullets::WeaponCryoBullets() {
  projectileType = ProjectileTypes::CRYO_BULLET;
  miniBulletType = ProjectileTypes::CRYO_BULLET_MINI;
  extraProjectileType = ProjectileTypes::CRYO_BULLET_EXTRA;
  projectileSpeed = 35;
}

void WeaponCryoBullets::RecalculateBuffStats() {
  GunWeapon::RecalculateBuffStats();
  sizeMod = WholeBuffShare("size") + 1;
  penetrationsBase = TruncateToInt(GetStat("Pierce"));
  // Only the template's share is cut to a whole number here: a Pierce of 2.7 with a buff of 1
  // gives 3.
  penetrations = penetrationsBase + GetStatBuffAsInt("pierce");
  miniBulletFreeze = GetStatBuff("mini_bullet_freeze");
  slowDuration = GetStatBuff("slow_dur");
  slowEffect = BuffShare("slow_effect");
  miniSlowDuration = GetStatBuff("mini_bullet_slow_dur");
  miniSlowEffect = BuffShare("mini_bullet_slow_effect");
  knockbackMod = BuffFactor("knockback");
  freezeDuration = GetStatBuff("freeze");
  haveCryoBlastMilestone = IsMilestoneUnlocked("cb_cryoblast");
}

void WeaponCryoBullets::OnProjectileHit(Projectile& bullet, Enemy& enemy) {
  // Copied before Destroy may end the bullet, as the knockback below still needs it.
  const Vec3 heading = bullet.direction;
  // A piercing bullet comes here for each enemy it strikes, and this test keeps it from releasing
  // minis at every one.
  if (bullet.collisionCounter == 1) SpawnMiniBullets(miniBullets, enemy);
  if (StopsAt(bullet, enemy, static_cast<float>(penetrations))) bullet.Destroy();

  DealDamage(enemy, baseDamage, damageMod, DamageTypes::CRYO);
  enemy.ApplyModifier(KnockbackModifier(kKnockbackSeconds, heading, knockbackForce * knockbackMod));
  Chill(enemy, slowDuration, slowEffect, freezeDuration);
}

void WeaponCryoBullets::OnMiniBulletHit(Enemy& enemy) {
  DealDamage(enemy, miniBulletBaseDmg, damageMod + miniBulletModDmg, DamageTypes::CRYO);
  Chill(enemy, miniSlowDuration, miniSlowEffect, miniBulletFreeze);
}

void WeaponCryoBullets::Chill(Enemy& enemy, float slowSeconds, float slow, float freezeSeconds) {
  if (slowSeconds > kNegligible) Inflict<SlowModifier>(enemy, slowSeconds, slow);
  if (freezeSeconds > kNegligible) Inflict<FreezeModifier>(enemy, freezeSeconds);

  // The burst takes half of baseDamage even if a mini made the kill: a base of 40 bursts for 20.
  if (haveCryoBlastMilestone && !enemy.isAlive()) {
    ShowEffect(explosionPrefab, enemy.position(), kBlastRadius, kBlastSeconds);
    DamageArea(enemy.position(), kBlastRadius, baseDamage * kBlastDamage, damageMod, DamageTypes::CRYO);
  }
}
