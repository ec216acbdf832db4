/*
 * Decides what an auto cannon bullet does at each contact: whether it ends, whether it bursts into
 * mini bullets and a blast, what damage it deals, and whether a kill sends a ricochet onwards.
 * Bursts belong to a bullet's first contact, while direct damage and ricochets can come from later
 * ones too.
 */
#include "battle/weapons/weapon_auto_cannon.h"

#include "battle/effects/vfx_pool.h"

namespace {

// Mini bullets fly on down the lane, never back at the wall.
constexpr float kMiniMinYaw = 90;
constexpr float kMiniMaxYaw = 270;
constexpr float kRicochetRange = 10;
constexpr float kRicochetDamage = 0.667f;

}  // namespace

WeaponAutoCannon::WeaponAutoCannon() {
  projectileType = ProjectileTypes::AUTO_CANNON;
  miniBulletType = ProjectileTypes::AUTO_CANNON_MINI;
  extraProjectileType = ProjectileTypes::AUTO_CANNON_EXTRA;
  projectileSpeed = 40;
}

void WeaponAutoCannon::RecalculateBuffStats() {
  GunWeapon::RecalculateBuffStats();
  pierce = GetStatBuff("pierce");
  explosionBaseDMG = DamagePercent("explosion_base_DMG");
  explosionModDMG = BuffShare("explosion_DMG");
  // The base size is itself a buff, so a percentage alone yields no blast. A base of 1.5 with 20
  // percent gives 1.8.
  explosionSize = GetStatBuff("explosion_size_base") * BuffFactor("explosion_size");
  haveUnlockedRicochet = IsMilestoneUnlocked("ac_ricochet");
}

void WeaponAutoCannon::OnProjectileHit(Projectile& bullet, Enemy& enemy) {
  // Read first: once it has ended, this bullet is the next one that the pool hands out.
  const Vec3 impact = bullet.position();
  const bool firstImpact = bullet.collisionCounter == 1;
  if (StopsAt(bullet, enemy, pierce)) bullet.Destroy();

  // A piercing bullet would otherwise burst again at each enemy that it passes through.
  if (firstImpact) {
    SpawnMiniBullets(miniBullets, enemy, kMiniMinYaw, kMiniMaxYaw);
    if (explosionSize > kNegligible && explosionBaseDMG > kNegligible) SpawnExplosion(impact);
  }
  // If the blast above has already killed this enemy, DealDamage returns at once and the check
  // below still sees a kill.
  DealDamage(enemy, baseDamage, damageMod, DamageTypes::BALLISTIC);
  if (!enemy.isAlive() && haveUnlockedRicochet) SpawnRicochet(enemy);
}

void WeaponAutoCannon::OnMiniBulletHit(Enemy& enemy) {
  // The buff is added to the modifier, not multiplied: 1.2 and a share of 0.3 make 1.5.
  DealDamage(enemy, miniBulletBaseDmg, damageMod + miniBulletModDmg, DamageTypes::BALLISTIC);
}

void WeaponAutoCannon::SpawnExplosion(Vec3 position) {
  ShowEffect(explosionPrefab, position, explosionSize, kBlastSeconds);
  DamageArea(position, explosionSize, explosionBaseDMG, damageMod + explosionModDMG, DamageTypes::EXPLOSIVE);
}

void WeaponAutoCannon::SpawnRicochet(Enemy& killed) {
  const Vec3 from = killed.position();
  const Enemy* next = Enemies().FindClosestEnemyInRange(from, kRicochetRange, 0.0f, false);
  if (!next) return;

  Projectile& ricochet = Shoot(miniBulletType, from, FlatDirection(from, next->position()), miniBulletSpeed);
  // The shot starts where the killed enemy is, so that enemy is ruled out as its first hit.
  ricochet.AddEnemyIgnore(killed);
  ricochet.object().SetLocalScale(kMiniBulletScale);
  // This handler is the ricochet's own, so its kills start no further ricochet and its hits
  // release no mini bullets.
  ricochet.onCollision.Subscribe(*this, [this](Projectile& spent, Enemy& hit) {
    spent.Destroy();
    // A base damage of 100 gives 66.7 here.
    DealDamage(hit, baseDamage * kRicochetDamage, damageMod, DamageTypes::BALLISTIC);
  });
}
