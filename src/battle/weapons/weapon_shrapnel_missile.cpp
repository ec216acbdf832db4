/*
 * Explodes missiles over an area, rolls for a shredding effect on each enemy hit, and may leave a
 * scatter field behind. The field damages through onScatterFieldTick and makes its own shredding
 * rolls with its own chance, duration and damage. Both paths meet in RollShred.
 */
#include "battle/weapons/weapon_shrapnel_missile.h"

#include "battle/effects/lingering_manager.h"
#include "battle/enemies/modifiers.h"
#include "foundation/sound/sound_manager.h"

namespace {

constexpr float kFieldShredChance = 0.2f;
constexpr float kFieldShredSeconds = 1.5f;
constexpr float kShredTickRate = 0.5f;

}  // namespace

void WeaponShrapnelMissile::RecalculateBuffStats() {
  // Has to come first, because the field's size is derived from explosionSize: a size of 2 with a
  // factor of 1.5 makes a field of 3.
  ShellWeapon::RecalculateBuffStats();
  spawn_scatterfield = GetStatBuff("spawn_SF") >= 1;
  scatterfield_duration = GetStatBuff("SF_dur");
  scatterfield_base_dmg = baseDamage * BuffShare("SF_base_dmg");
  scatterfield_mod_dmg = BuffFactor("SF_mod_dmg");
  scatterfield_aoe_size = explosionSize * BuffFactor("SF_size");
  // Without the milestone the chance is 0, so a field still cuts but does not shred.
  shatterfield_shredding_chanse = IsMilestoneUnlocked("sm_field_shredding") ? kFieldShredChance : 0;
  impact_shredding_chanse = BuffShare("Shredding_chanse");
  impact_shredding_duration = GetStatBuff("Shredding_dur");
  impact_shredding_dmg = baseDamage * BuffFactor("Shredding_dmg");
}

void WeaponShrapnelMissile::Fire() {
  StartRoutine(AttackRoutine());
  PlaySoundFX("ShrapnelMissileFire");
}

void WeaponShrapnelMissile::OnExplode(Projectile& missile) {
  const Vec3 center = missile.position();
  ShowBlast(center);
  Enemies().DoActionForAllEnemiesInArea(center, explosionSize, [this](Enemy& enemy) {
    DealDamage(enemy, baseDamage, damageMod + explosionDmgMod, DamageTypes::BALLISTIC);
    // Rolled separately for each enemy, so one blast may shred some and spare others.
    RollShred(enemy, impact_shredding_chanse, impact_shredding_duration, impact_shredding_dmg);
  });

  if (!spawn_scatterfield) return;
  LingeringManager::instance()
      .Spawn(LingeringEffectTypes::SCATTER_FIELD, center, scatterfield_aoe_size, scatterfield_duration)
      .onTick.Subscribe(*this, &WeaponShrapnelMissile::onScatterFieldTick);
}

void WeaponShrapnelMissile::onScatterFieldTick(LingeringEffect& field) {
  Enemies().DoActionForAllEnemiesInArea(field.position(), scatterfield_aoe_size, [this](Enemy& enemy) {
    DealDamage(enemy, scatterfield_base_dmg, damageMod + scatterfield_mod_dmg, DamageTypes::BALLISTIC);
    // The shredding from a field is based on the field's own damage, not on impact_shredding_dmg,
    // and is rolled again at each tick for whoever is still inside.
    RollShred(enemy, shatterfield_shredding_chanse, kFieldShredSeconds, scatterfield_base_dmg);
  });
}

void WeaponShrapnelMissile::RollShred(Enemy& enemy, float chance, float seconds, float dotDMG) {
  // The comparison is strict, so a chance of 0 cannot succeed even on a draw of 0; 0.2 succeeds
  // about one time in five.
  if (chance > Random::Value()) {
    enemy.ApplyModifier(
        ShreddedModifier(this, seconds * debuffDurationMod, dotDMG, damageMod, kShredTickRate));
  }
}
