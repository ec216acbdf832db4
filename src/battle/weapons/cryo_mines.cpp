/*
 * Sends a salvo of blasts, each of which throws shrapnel and then damages, freezes and chills the
 * enemies within the blast radius. The stats are worked out once per buff change and read as each
 * mine or shard lands, so a buff taken mid-salvo counts for what is still to come. Shards report
 * back through their collision event.
 */
#include "battle/weapons/cryo_mines.h"

#include "battle/enemies/modifiers.h"
#include "foundation/sound/sound_manager.h"

namespace {

constexpr float kDotTickRate = 0.25f;
constexpr float kFrostbiteTickRate = 1;
constexpr float kWeakening = 0.2f;
constexpr float kShrapnelFlight = 0.75f;
constexpr float kShrapnelStatusSeconds = 1.5f;

}  // namespace

void CryoMines::RecalculateBuffStats() {
  CrowdWeapon::RecalculateBuffStats();
  dotBaseDamage = DamageStat("DOT");
  frostbiteDmg = BuffShare("max_hp_dmg");
  freezeDuration = GetStat("Freeze") * BuffFactor("freeze");
  shrapnels = GetStatBuffAsInt("shrappnels");
  shrapnelBaseDmg = DamagePercent("shrappnel_base_dmg");
  // A buff of 20 gives 1.2, so a damageMod of 1.5 becomes 1.8 for shrapnel.
  shrapnelModDmg = WholeBuffShare("shrappnel_mod_dmg") + 1;
  haveWeakenedMilestone = IsMilestoneUnlocked("cm_weakened");
  haveShrapnelFreezeMilestone = IsMilestoneUnlocked("cm_sharpnel_freeze");
}

// The target lets the weapon fire and places the sound; the salvo finds its own aims.
void CryoMines::Fire() {
  StartRoutine(AttackRoutine());
  PlaySoundFX("CryoMinesFire", &target->object());
}

Enemy* CryoMines::SettleAim(Enemy* crowded) const {
  return BossOr(crowded ? crowded : RandomEnemy(/*ignoreFlying=*/true));
}

void CryoMines::Strike(Enemy& aim) {
  ShowBlast(aim.position());
  // The shards leave before the blast deals its damage, while the aimed enemy is still as the
  // search found it.
  SpawnShrapnels(shrapnels, aim);
  Enemies().DoActionForAllEnemiesInArea(aim.position(), explosionSize, [this](Enemy& enemy) {
    DealDamage(enemy, baseDamage, damageMod + explosionDmgMod, DamageTypes::CRYO);
    Inflict<FreezeModifier>(enemy, freezeDuration);
    // Inflict passes the seconds first, but this modifier takes the weapon first, so the debuff
    // duration factor is applied by hand.
    enemy.ApplyModifier(
        CryoDotModifier(this, freezeDuration * debuffDurationMod, dotBaseDamage, damageMod, kDotTickRate));
    if (frostbiteDmg > 0) enemy.ApplyModifier(FrostbiteModifier(this, frostbiteDmg, kFrostbiteTickRate));
    if (haveWeakenedMilestone) Inflict<WeakenedModifier>(enemy, freezeDuration, kWeakening);
  });
}

void CryoMines::SpawnShrapnels(int amount, Enemy& enemy) {
  for (int i = 0; i < amount; ++i) {
    Projectile& shrapnel = ShootFrom(enemy, {shrappnelProjectile, shrappnelSpeed});
    shrapnel.maxLifeTime = kShrapnelFlight;
    shrapnel.onCollision.Subscribe(*this, &CryoMines::OnShrapnelHit);
  }
}

void CryoMines::OnShrapnelHit(Projectile& /*shrapnel*/, Enemy& enemy) {
  DealDamage(enemy, shrapnelBaseDmg, damageMod * shrapnelModDmg, DamageTypes::CRYO);
  if (haveShrapnelFreezeMilestone) Inflict<FreezeModifier>(enemy, kShrapnelStatusSeconds);
  if (haveWeakenedMilestone) Inflict<WeakenedModifier>(enemy, kShrapnelStatusSeconds, kWeakening);
}
