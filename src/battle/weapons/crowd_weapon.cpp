/*
 * Runs a salvo as a coroutine: each shot looks for the enemy with the thickest crowd, lets the
 * subclass settle the aim, strikes, and waits out the gap. A shell weapon turns the strike into a
 * projectile sent to where the enemy stood, and does its work when that projectile despawns. The
 * aims already taken go back into the next search.
 */
#include "battle/weapons/crowd_weapon.h"

#include "battle/effects/projectile_manager.h"
#include "battle/effects/vfx_pool.h"

namespace {

constexpr int kShotsAtTheFront = 3;
constexpr float kBlastSeconds = 3;

}  // namespace

void CrowdWeapon::RecalculateBuffStats() {
  explosionSize = BuffedBlastRadius();
  attacks = BuffedAttacks();
  explosionDmgMod = BuffShare("explosion_dmg");
}

Routine CrowdWeapon::AttackRoutine() {
  std::vector<Ref<Enemy>> prevTargets;
  for (int i = 0; i < attacks; ++i) {
    Enemy* aim = SettleAim(FindCrowd(i, prevTargets));
    // A skipped shot waits for no gap.
    if (!aim) continue;

    prevTargets.push_back(aim);
    Strike(*aim);
    co_await Seconds(salvo_.gap);
  }
}

Enemy* CrowdWeapon::FindCrowd(int shot, const std::vector<Ref<Enemy>>& prevTargets) const {
  const Vec3 origin = weaponLine.Center();
  const float front = Enemies().GetDistanceToClosestEnemy(origin, minRange, salvo_.ignoreFlying);
  // With the closest enemy at 5 and a front depth of 3, the front reaches to 8; shots 0, 1 and 2
  // ask for it.
  return Enemies().FindEnemyWithMostCloseEnemies(origin, explosionSize, front + salvo_.frontDepth, maxRange,
                                                 shot < kShotsAtTheFront, prevTargets, minRange,
                                                 salvo_.ignoreFlying);
}

void CrowdWeapon::ShowBlast(Vec3 center) const {
  ShowEffect(explosionPrefab, center, explosionSize, kBlastSeconds);
}

void ShellWeapon::RecalculateBuffStats() {
  CrowdWeapon::RecalculateBuffStats();
  projectileSpeed = projectileSpeedBase * BuffFactor("speed");
}

void ShellWeapon::Strike(Enemy& aim) {
  ProjectileManager::instance()
      .SpawnWithTarget(projectileType, weaponLine.Center(), aim.position(),
                       projectileSpeedMod * projectileSpeed)
      .onDespawn.Subscribe(*this, &ShellWeapon::OnExplode);
}
