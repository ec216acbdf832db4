/*
 * Spawns damaging zones that travel from enemy to enemy and steers them through callbacks. The
 * update callback chooses prey and sets the direction, the tick callback damages whoever is
 * inside, and the despawn callback may start a delayed finisher. activeLingerings holds the zones
 * from Fire until they despawn, so that OnKill can prolong them and OnDestroy can tell whether the
 * sound still needs stopping.
 */
#include "battle/weapons/weapon_ion_cannon.h"

#include "battle/effects/lingering_manager.h"
#include "battle/effects/vfx_pool.h"
#include "battle/enemies/modifiers.h"
#include "foundation/sound/sound_manager.h"

namespace {

constexpr std::string_view kFireSound = "IonCannonFire";
constexpr float kFireVolume = 0.75f;
constexpr float kTickInterval = 0.333f;
constexpr float kExtraHuntingRange = 3;
constexpr float kLeastBossDistance = 2;
constexpr float kFinisherDelay = 0.75f;
constexpr float kFinisherSeconds = 2;

void StopFireSound() {
  if (SoundManager* sounds = SoundManager::Instance()) sounds->StopSound(kFireSound);
}

}  // namespace

void WeaponIonCannon::OnEquip() {
  AimedWeapon::OnEquip();
  ApplyCooldownMilestone();
}

void WeaponIonCannon::RecalculateBuffStats() {
  size = GetStat("AoE") * BuffFactor("effect_size");
  attacks = BuffedAttacks();
  speed = baseSpeed * BuffFactor("speed");
  ionCannonDuration = GetStat("Duration") * BuffFactor("Duration");
  finisher_dmg = baseDamage * BuffFactor("finisher_dmg");
  // Either finisher value being negligible turns the finisher off in OnLingeringDespawn, so an
  // area of 0 is enough to do without it.
  finisher_aoe = GetStatBuff("finisher_aoe") * BuffFactor("AoE");
  disrupted_chance = BuffShare("disrupt_chance");
  disrupted_duration = GetStatBuff("disrupt_dur");
}

float WeaponIonCannon::OnActivate() {
  AimedWeapon::OnActivate();
  return ionCannonDuration;
}

void WeaponIonCannon::Fire() {
  PlaySoundFX(kFireSound, nullptr, kFireVolume);
  for (int i = 0; i < attacks; ++i) {
    // Drawn anew for each zone, so several zones may open on different enemies; if nobody is left,
    // the rest of the salvo is given up.
    target = RandomEnemy();
    if (!target) return;

    LingeringEffect& zone = LingeringManager::instance().Spawn(LingeringEffectTypes::ION_CANNON,
                                                               target->position(), size, ionCannonDuration);
    // A second draw, so the zone opens on one enemy and usually sets off towards another.
    zone.target = RandomEnemy();
    zone.moveSpeed = speed;
    zone.tickInterval = kTickInterval;
    zone.onTick.Subscribe(*this, &WeaponIonCannon::OnLingeringTick);
    zone.onUpdate.Subscribe(*this, &WeaponIonCannon::OnLingeringUpdate);
    zone.onDespawn.Subscribe(*this, &WeaponIonCannon::OnLingeringDespawn);
    activeLingerings.push_back(zone);
  }
}

void WeaponIonCannon::OnKill(Enemy& killed) {
  AimedWeapon::OnKill(killed);
  if (durationPerKill <= 0) return;
  for (LingeringEffect* zone : activeLingerings) {
    // Every zone still standing gains the time, whichever of them made the kill.
    if (zone) zone->maxLifeTime += durationPerKill;
  }
}

// A battle's end takes the zones away without their despawn callbacks, and the hum would go on in the menus.
void WeaponIonCannon::OnDestroy() {
  if (!activeLingerings.empty()) StopFireSound();
}

void WeaponIonCannon::OnLingeringTick(LingeringEffect& zone) {
  Enemies().DoActionForAllEnemiesInArea(zone.position(), size, [this](Enemy& enemy) {
    DealDamage(enemy, baseDamage, damageMod, DamageTypes::ENERGY);
    // The roll is made for each enemy at each tick, so a long stay in the zone gives many chances
    // of disruption.
    if (disrupted_chance > 0 && disrupted_chance > Random::Value()) {
      Inflict<DisruptedModifier>(enemy, disrupted_duration);
    }
  });
}

void WeaponIonCannon::OnLingeringUpdate(LingeringEffect& zone) {
  if (!zone.target || !zone.target->isAlive()) zone.target = NextPrey(zone.position());
  // Cleared on every update, or a zone without prey would drift on in its last direction.
  zone.moveDirection = Vec3(0);
  if (!zone.target) return;

  const Vec3 way = zone.target->position() - zone.position();
  const float stride = speed * Time::Delta();
  // Prey within one frame's stride counts as reached: at speed 5 and a frame of 0.02 s that is
  // 0.1. The zone is set onto it, since a full step would overshoot and make it jitter, and the
  // empty target makes the next update choose again. Squares are compared to spare a root.
  if (SqrLength(way) < stride * stride) {
    zone.SetPosition(zone.target->position());
    zone.target = nullptr;
  } else {
    zone.moveDirection = Normalized(way);
  }
}

Enemy* WeaponIonCannon::NextPrey(Vec3 zonePosition) const {
  Enemy* prey =
      Enemies().FindRandomEnemyInRange(weaponLine.Center(), maxRange + kExtraHuntingRange, {}, false);
  Enemy* boss = EvaluateBossPriority();
  // A boss is preferred only from more than 2 away. Otherwise a zone that has just reached the
  // boss would be sent back to it each time and never hunt anyone else.
  const bool worthTheWay =
      boss && SqrLength(boss->position() - zonePosition) > kLeastBossDistance * kLeastBossDistance;
  return worthTheWay ? boss : prey;
}

void WeaponIonCannon::OnLingeringDespawn(LingeringEffect& zone) {
  if (finisher_dmg > kNegligible && finisher_aoe > kNegligible) {
    // The position is handed over by value, because the zone will be gone when the delay has
    // passed.
    StartRoutine(DelayedExplosion(kFinisherDelay, zone.position()));
  }
  std::erase(activeLingerings, &zone);
  StopFireSound();
}

Routine WeaponIonCannon::DelayedExplosion(float delay, Vec3 position) {
  co_await Seconds(delay);
  ShowEffect(finisherExplosionPrefab, position, finisher_aoe, kFinisherSeconds);
  DamageArea(position, finisher_aoe, finisher_dmg, damageMod, DamageTypes::ENERGY);
}
