// The shape that all ten weapons take: find a target, fire, and turn buffs into stats. It also holds the
// small vocabulary in which their rules are written.
#pragma once

#include <utility>

#include "battle/effects/projectile.h"
#include "battle/enemies/enemy.h"
#include "battle/enemies/enemy_manager.h"
#include "battle/weapons/weapon_base.h"

class AimedWeapon : public WeaponBase {
 public:
  void OnEquip() override;
  float OnActivate() override;
  // The closest enemy in range, unless a weapon says otherwise.
  void UpdateTargeting() override { target = ClosestEnemy(); }
  bool HaveTarget() const final { return target; }
  void OnBuffWasApplied() final;

  Ref<Enemy> target;

 protected:
  // A duration, size or damage of no more than this has not been bought.
  static constexpr float kNegligible = 0.01f;

  // How a handful of small shots leaves an enemy, which they never touch themselves.
  struct Scatter {
    ProjectileTypes type;
    float speed = 0;
    float minYaw = 0;
    float maxYaw = 360;
  };

  virtual void RecalculateBuffStats() = 0;
  // There is a target.
  virtual void Fire() = 0;

  static EnemyManager& Enemies() { return EnemyManager::Instance(); }
  Enemy* ClosestEnemy(float minRange = 0) const;
  Enemy* RandomEnemy(bool ignoreFlying = false) const;
  // The boss, when boss priority picks one.
  Enemy* BossOr(Enemy* usual) const;

  static Vec3 FlatDirection(Vec3 from, Vec3 to);
  static Vec3 YawDirection(float degrees);

  // Both apply the weapon's projectile speed modifier.
  Projectile& Shoot(ProjectileTypes type, Vec3 from, Vec3 direction, float speed) const;
  Projectile& ShootFrom(Enemy& enemy, const Scatter& scatter) const;

  void DamageArea(Vec3 center, float radius, float dmg, float dmgMod, DamageTypes dmgType,
                  bool ignoreResistances = false);
  // Away from a blast, or onwards along the shot's `heading` for an enemy at its very centre.
  static void PushAway(Enemy& enemy, Vec3 center, Vec3 heading, float seconds, float force);

  // A status effect that lasts `seconds`, lengthened by the weapon's debuff duration modifier.
  template <class Modifier, class... Rest>
  void Inflict(Enemy& enemy, float seconds, Rest... rest) const {
    enemy.ApplyModifier(Modifier(seconds * debuffDurationMod, rest...));
  }

  // The stats that most weapons work out alike.
  int BuffedAttacks() const { return GetStatBuffAsInt("attacks") + 1; }
  float BuffedBlastRadius() const { return GetStat("AoE") * BuffFactor("explosion_size"); }
  // Of the base damage; the buff is rounded to a whole percent.
  float DamagePercent(std::string_view buff) const {
    return baseDamage * static_cast<float>(GetStatBuffAsInt(buff)) / 100;
  }
  // The electric wave and the ion cannon share this milestone.
  void ApplyCooldownMilestone();
};
