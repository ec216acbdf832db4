/*
 * Sends out waves one after another as moving lingering effects, not as projectiles. Fire starts a
 * routine that chooses an aim for each wave, SendWaveAt spawns the wave and hooks up its
 * collisions, and OnProjectileHit deals damage, push and electrification. A wave's size is fixed
 * when it spawns, while damage and knockback are read when it hits.
 */
#include "battle/weapons/weapon_electric_wave.h"

#include "battle/effects/lingering_manager.h"
#include "battle/enemies/modifiers.h"
#include "foundation/sound/sound_manager.h"

namespace {

constexpr float kWaveSeconds = 8;
constexpr Vec3 kTriggerBox{1.2f, 1, 1};
constexpr float kKnockbackSeconds = 0.2f;

}  // namespace

void WeaponElectricWave::OnEquip() {
  AimedWeapon::OnEquip();
  projectileLayer = ShotLayers::Ground();
  ApplyCooldownMilestone();
}

void WeaponElectricWave::RecalculateBuffStats() {
  size = baseSize * BuffFactor("size");
  attacks = BuffedAttacks();
  knockback = knockBackBase * BuffFactor("knockback");
  electrified = GetStatBuff("electrified");
}

void WeaponElectricWave::Fire() {
  PlaySoundFX("ElectricWaveFire");
  StartRoutine(AttackRoutine());
}

Routine WeaponElectricWave::AttackRoutine() {
  std::vector<Ref<Enemy>> prevTargets;
  for (int i = 0; i < attacks; ++i) {
    // Enemies that this salvo has aimed at are left out, so the waves spread; with no fresh one in
    // range, the closest enemy may be aimed at again.
    Enemy* fresh = Enemies().FindClosestEnemyInRange(weaponLine.Center(), maxRange, prevTargets, false);
    Enemy* aim = BossOr(fresh ? fresh : ClosestEnemy());
    // This skips the pause as well, so with nobody to aim at the remaining waves are dropped at
    // once, not held back.
    if (!aim) continue;

    prevTargets.push_back(aim);
    SendWaveAt(aim->position());
    co_await Seconds(extraAttackDelay);
  }
}

void WeaponElectricWave::SendWaveAt(Vec3 aim) {
  // Starting at the nearest point of the line keeps the path short: with a line from x -5 to 5, an
  // enemy at x 3 is met by a wave starting at x 3.
  const Vec3 start = weaponLine.ClosestTo(aim);
  LingeringEffect& wave =
      LingeringManager::instance().Spawn(LingeringEffectTypes::ELECTRIC_WAVE, start, 1, kWaveSeconds);
  wave.moveDirection = FlatDirection(start, aim);
  wave.moveSpeed = projectileSpeed;
  wave.object().SetLocalScale(size);
  wave.object().LookAlong(wave.moveDirection);
  wave.object().layer = projectileLayer;
  wave.EnableBoxCollider(kTriggerBox);
  wave.onCollision.Subscribe(*this, &WeaponElectricWave::OnProjectileHit);
}

void WeaponElectricWave::OnProjectileHit(LingeringEffect& wave, Enemy& enemy) {
  DealDamage(enemy, baseDamage, damageMod, DamageTypes::ELECTRONIC);
  enemy.ApplyModifier(KnockbackModifier(kKnockbackSeconds, wave.moveDirection, knockback));
  if (electrified > 0) Inflict<ElectrifiedModifier>(enemy, electrified);
}
