/*
 * Launches a salvo of rockets, each of which ends at its first hit and explodes there over an
 * area. Fire starts the routine that spaces the launches, and LaunchRocketAt subscribes
 * OnProjectileHit to each rocket. A hit may also scatter mini rockets, which fly for a short
 * random time and explode by themselves when they despawn. The minis' blast deals damage only,
 * without the push and stun of the main one.
 */
#include "battle/weapons/weapon_rocket_launcher.h"

#include "battle/effects/vfx_pool.h"
#include "battle/enemies/modifiers.h"
#include "foundation/sound/sound_manager.h"

namespace {

constexpr float kFireVolume = 0.8f;
constexpr float kSalvoGap = 0.3f;
constexpr float kBlastSeconds = 2;
constexpr float kKnockbackSeconds = 0.2f;
constexpr float kMiniShortestFlight = 0.3f;
constexpr float kMiniLongestFlight = 0.6f;
constexpr float kMiniBlastRadius = 0.85f;

}  // namespace

void WeaponRocketLauncher::RecalculateBuffStats() {
  explosionSize = BuffedBlastRadius();
  attacks = BuffedAttacks();
  knockbackMod = BuffFactor("knockback");
  stunDuration = GetStatBuff("stun");
  miniRockets = GetStatBuffAsInt("mini_rockets");
  miniRocketBaseDmg = baseDamage * WholeBuffShare("mini_base_DMG");
  miniRocketModDmg = WholeBuffShare("mini_mod_DMG");
  explosionDmgMod = BuffShare("explosion_dmg");
}

void WeaponRocketLauncher::Fire() {
  PlaySoundFX("RocketLauncherFire", nullptr, kFireVolume);
  StartRoutine(AttackRoutine());
}

Routine WeaponRocketLauncher::AttackRoutine() {
  // Aim points are fixed now, so later rockets fly to where the enemies were.
  const auto aims = Enemies().FindPositionsForClosestEnemiesInRange(weaponLine.Center(), maxRange, attacks);
  // The fallback to the first aim below relies on the list not being empty. It also means that
  // nothing is launched at a boss while no position is found in range.
  if (aims.empty()) co_return;

  for (int i = 0; i < attacks; ++i) {
    // Asked again before each launch, so a boss that appears or dies during the salvo changes the
    // aim of the rockets still to come.
    const Enemy* boss = EvaluateBossPriority();
    // Spare rockets all go to the first aim: with 5 attacks and 3 positions, rockets 0 to 2 take
    // their own and 3 and 4 take aims[0].
    LaunchRocketAt(boss ? boss->position() : aims[i < std::ssize(aims) ? i : 0]);
    co_await Seconds(kSalvoGap);
  }
}

void WeaponRocketLauncher::LaunchRocketAt(Vec3 aim) {
  const Vec3 start = weaponLine.ClosestTo(aim);
  Shoot(projectileType, start, FlatDirection(start, aim), projectileSpeed)
      .onCollision.Subscribe(*this, &WeaponRocketLauncher::OnProjectileHit);
}

void WeaponRocketLauncher::OnProjectileHit(Projectile& rocket, Enemy& enemy) {
  // Read first: once it has ended, this rocket is its own first mini.
  const Vec3 center = rocket.position();
  const Vec3 heading = rocket.direction;
  rocket.Destroy();

  ShowEffect(explosionPrefab, center, explosionSize, kBlastSeconds);
  // Done before the blast, which may kill the enemy that the minis start from.
  SpawnMiniRockets(miniRockets, enemy);
  Enemies().DoActionForAllEnemiesInArea(center, explosionSize, [&](Enemy& hit) {
    DealDamage(hit, baseDamage, damageMod + explosionDmgMod, DamageTypes::EXPLOSIVE);
    PushAway(hit, center, heading, kKnockbackSeconds, knockbackForce * knockbackMod);
    if (stunDuration > kNegligible) Inflict<StunModifier>(hit, stunDuration);
  });
}

void WeaponRocketLauncher::SpawnMiniRockets(int amount, Enemy& enemy) {
  for (int i = 0; i < amount; ++i) {
    Projectile& mini = ShootFrom(enemy, {miniRocketType, miniRocketSpeed});
    // The lifetime sets the reach: at the default speed of 12, a mini covers about 3.6 to 7.2
    // before any change of speed.
    mini.maxLifeTime = Random::Range(kMiniShortestFlight, kMiniLongestFlight);
    // A hit merely ends the mini. The explosion hangs on the despawn, so that a mini that strikes
    // and one that runs out of time explode alike, and just once.
    mini.onCollision.Subscribe([](Projectile& spent, Enemy&) { spent.Destroy(); });
    mini.onDespawn.Subscribe(*this,
                             [this](Projectile& spent) { SpawnMiniRocketExplosion(spent.position()); });
  }
}

void WeaponRocketLauncher::SpawnMiniRocketExplosion(Vec3 position) {
  ShowEffect(miniExplosionPrefab, position, kMiniBlastRadius, kBlastSeconds);
  // The modifiers add up and do not multiply: 1, 0.5 and 0.2 give 1.7.
  DamageArea(position, kMiniBlastRadius, miniRocketBaseDmg, damageMod + miniRocketModDmg + explosionDmgMod,
             DamageTypes::EXPLOSIVE);
}
