/*
 * Strikes chains of enemies with lightning bolts that hold them in place while damage ticks. For
 * each bolt, Fire picks a head, extends it into a chain, shows a beam along it, and starts one
 * damage routine per enemy in the chain. Beam, immobilisation and damage share lightningDuration,
 * so they run side by side. Enemies struck may also explode, and those killed by a damage tick may
 * release small waves.
 */
#include "battle/weapons/weapon_tesla_coil.h"

#include "battle/effects/projectile_manager.h"
#include "battle/effects/vfx_pool.h"
#include "battle/enemies/modifiers.h"
#include "foundation/sound/sound_manager.h"
#include "foundation/text/rounding.h"

namespace {

constexpr float kFrontDepth = 3;
constexpr float kBeamStartRange = 0.8f;
constexpr float kBlastSeconds = 3;

}  // namespace

void WeaponTeslaCoil::RecalculateBuffStats() {
  attacks = GetStatBuff("attacks") + 1;
  bounces = GetStatBuffAsInt("Bounces") + TruncateToInt(GetStat("Bounces"));
  electrified_dur = GetStatBuff("electrified_dur");
  explode_on_hit = GetStatBuffAsInt("explode_on_hit") > 0;
  explosion_dmg = baseDamage * BuffShare("tc_explosion_dmg");
  explosion_size = GetStatBuff("explosion_size_base") * BuffFactor("explosion_size");
  explosion_dmg_mod = BuffShare("explosion_dmg_mod");
  electric_wave_count = GetStatBuffAsInt("electric_waves");
  electric_wave_dmg = baseDamage * BuffShare("electric_waves_dmg");
}

void WeaponTeslaCoil::UpdateTargeting() {
  target = ClosestEnemy();
  // FindHead measures the front from this distance, so targeting has to run before Fire.
  distanceToTarget = target ? Distance(weaponLine.Center(), target->position()) : 0;
}

void WeaponTeslaCoil::Fire() {
  PlaySoundFX("TeslaCoilFire");
  EnemyList heads;
  // The count is compared as a float, so a fractional one rounds up: 2.5 attacks make three bolts.
  for (int bolt = 0; static_cast<float>(bolt) < attacks; ++bolt) {
    Enemy* head = FindHead(heads);
    if (!head) continue;
    // Later bolts avoid this head in their search, though a boss can still be chosen more than
    // once through BossOr.
    heads.push_back(head);

    const EnemyList chain = ChainFrom(*head);
    BeamOf(bolt).Activate(lightningDuration, weaponLine.Random(kBeamStartRange), chain);
    for (const Ref<Enemy>& enemy : chain) {
      Inflict<ImmobilizedModifier>(*enemy, lightningDuration);
      // The routine outlives this loop by many frames, so it gets a Ref that it can test, not a
      // plain reference.
      StartRoutine(ApplyDamage(enemy, lightningDuration));
      TriggerExplosion(enemy->position());
    }
  }
}

// One of the enemies at the front where there is one left, else any in range.
Enemy* WeaponTeslaCoil::FindHead(const EnemyList& heads) const {
  // The narrow range is tried first: with the closest enemy at 12, a random one within 15 is
  // taken, and only if all of those are heads already does the search widen to maxRange.
  for (const float range : {distanceToTarget + kFrontDepth, maxRange}) {
    if (Enemy* head = Enemies().FindRandomEnemyInRange(weaponLine.Center(), range, heads, false)) {
      return BossOr(head);
    }
  }
  return nullptr;
}

WeaponTeslaCoil::EnemyList WeaponTeslaCoil::ChainFrom(Enemy& head) const {
  EnemyList chain{head};
  // The head counts as a link, so 4 bounces mean at most 4 enemies, and 0 or 1 leave the head
  // alone.
  while (std::ssize(chain) < bounces) {
    // Searches from the last link and leaves out the whole chain, so the bolt cannot return to an
    // enemy it has already passed.
    Enemy* next = Enemies().FindTeslaCoilTarget(chain.back()->position(), preferredBounceDistance, chain);
    if (!next) break;
    chain.push_back(next);
  }
  return chain;
}

BeamWeaponGraphicController& WeaponTeslaCoil::BeamOf(int bolt) {
  // Beams are made on first need and kept for later shots, one for each bolt index. New ones start
  // inactive until Activate is called.
  while (std::ssize(beams) <= bolt) {
    beams.push_back(beamPrefab->Instantiate<BeamWeaponGraphicController>(&object()));
    beams.back()->object().SetActive(false);
  }
  return *beams[bolt];
}

Routine WeaponTeslaCoil::ApplyDamage(Ref<Enemy> enemy, float seconds) {
  if (electrified_dur > kNegligible) Inflict<ElectrifiedModifier>(*enemy, electrified_dur);

  if (numDmgTicks < 1) co_return;

  // The first tick comes at once and the last as the bolt ends; a single one comes at once.
  const bool single = numDmgTicks == 1;
  // n ticks have n - 1 gaps between them: 5 ticks over 1 s come 0.25 s apart. The single case also
  // avoids a division by zero.
  const float tickRate = single ? seconds : seconds / static_cast<float>(numDmgTicks - 1);
  float timer = 0;
  // Starts full, so that the first frame's delta already sets off a tick.
  float tickTimer = tickRate;
  // The enemy is tested on every frame, since it may die or vanish while the routine waits.
  while (timer < seconds && enemy && enemy->isAlive()) {
    timer += Time::Delta();
    tickTimer += Time::Delta();
    if (tickTimer > tickRate) {
      // Subtracting keeps the surplus for the next tick; a reset to 0 would let the ticks fall
      // behind on slow frames.
      tickTimer -= tickRate;
      DealDamage(*enemy, baseDamage, damageMod, DamageTypes::ELECTRONIC);
      // Only a death from this tick releases waves; TriggerExplosion has no such step for its own
      // kills.
      if (!enemy->isAlive()) SpawnMiniWaves(enemy->position());
      if (single) co_return;
    }
    co_await NextFrame();
  }
}

void WeaponTeslaCoil::TriggerExplosion(Vec3 position) {
  if (!explode_on_hit) return;
  ShowEffect(explosionPrefab, position, explosion_size, kBlastSeconds);
  // The area is centred on the struck enemy, so it takes this damage on top of the bolt's ticks,
  // and chain members close together are caught in each other's explosions.
  Enemies().DoActionForAllEnemiesInArea(position, explosion_size, [this](Enemy& enemy) {
    DealDamage(enemy, explosion_dmg, damageMod + explosion_dmg_mod, DamageTypes::ELECTRONIC);
    if (electrified_dur > 0) Inflict<ElectrifiedModifier>(enemy, electrified_dur);
  });
}

void WeaponTeslaCoil::SpawnMiniWaves(Vec3 position) {
  for (int i = 0; i < electric_wave_count; ++i) {
    // Not a shot, so the projectile speed modifier leaves it alone.
    Projectile& wave = ProjectileManager::instance().SpawnWithDirection(
        electricWaveProjectile, position, YawDirection(Random::Range(0.0f, 360.0f)), electricWaveSpeed);
    // Nothing here ends the wave on a hit, and its damage is read at the moment of the hit.
    wave.onCollision.Subscribe(*this, [this](Projectile&, Enemy& hit) {
      DealDamage(hit, electric_wave_dmg, damageMod, DamageTypes::ELECTRONIC);
    });
  }
}
