/*
 * Fires a fan of bullets from one random point on the weapon line and leaves it to the subclass to
 * decide what a hit does. Hits come back through collision events, where the subclass can end the
 * bullet and release mini bullets.
 */
#include "battle/weapons/gun_weapon.h"

#include "foundation/sound/sound_manager.h"

namespace {

constexpr float kFanStep = 6;

// 0, -6, +6, -12, +12 and so on.
float FanYaw(int shot) { return kFanStep * static_cast<float>((shot + 1) / 2 * (shot % 2 == 1 ? -1 : 1)); }

}  // namespace

void GunWeapon::RecalculateBuffStats() {
  attacks = GetStatBuff("attacks") + 1;
  miniBullets = GetStatBuffAsInt("mini_bullets");
  miniBulletBaseDmg = DamagePercent("mini_base_DMG");
  miniBulletModDmg = BuffShare("mini_mod_DMG");
}

void GunWeapon::FireFan(std::string_view sound, float bulletScale) {
  PlaySoundFX(sound);
  // Fire runs only with a target, so there is an enemy to aim at even when no boss is picked.
  target = BossOr(target);
  const Vec3 origin = weaponLine.Random(1);
  const Vec3 aim = FlatDirection(origin, target->position());

  // With attacks at 2.5, shots 0, 1 and 2 go out: three bullets.
  for (int i = 0; static_cast<float>(i) < attacks; ++i) {
    Projectile& bullet = Shoot(i == 0 ? projectileType : extraProjectileType, origin,
                               AngleAxis(FanYaw(i), kUp) * aim, projectileSpeed);
    bullet.object().SetLocalScale(bulletScale);
    bullet.onCollision.Subscribe(*this, &GunWeapon::OnProjectileHit);
  }
}

bool GunWeapon::StopsAt(const Projectile& bullet, const Enemy& enemy, float pierce) {
  // With a pierce of 2, contacts 1 and 2 pass and contact 3 ends the bullet.
  return pierce < static_cast<float>(bullet.collisionCounter) || enemy.EnemyValues.AntiPierce;
}

void GunWeapon::SpawnMiniBullets(int amount, Enemy& enemy, float minYaw, float maxYaw) {
  for (int i = 0; i < amount; ++i) {
    Projectile& mini = ShootFrom(enemy, {miniBulletType, miniBulletSpeed, minYaw, maxYaw});
    mini.object().SetLocalScale(kMiniBulletScale);
    mini.onCollision.Subscribe(*this, [this](Projectile& spent, Enemy& hit) {
      // The mini bullet ends first, so the handler is given only the enemy.
      spent.Destroy();
      OnMiniBulletHit(hit);
    });
  }
}
