/*
 * Describes the player's weapons as templates and registers them as one bucket. WeaponBucket lists
 * the entries; Entry gives each template its id and boss curve, then lets the weapon's own
 * function set its effects, speeds or range. RegisterWeapons hands the bucket's builder to the
 * resources and registers the projectiles and lingering effects as well.
 */
#include "content/weapons/weapons.h"

#include "battle/weapons/cryo_mines.h"
#include "battle/weapons/player_weapons.h"
#include "battle/weapons/weapon_auto_cannon.h"
#include "battle/weapons/weapon_cryo_bullets.h"
#include "battle/weapons/weapon_electric_wave.h"
#include "battle/weapons/weapon_gas_launcher.h"
#include "battle/weapons/weapon_ion_cannon.h"
#include "battle/weapons/weapon_mortar.h"
#include "battle/weapons/weapon_rocket_launcher.h"
#include "battle/weapons/weapon_shrapnel_missile.h"
#include "battle/weapons/weapon_tesla_coil.h"
#include "content/effects/blasts.h"
#include "content/effects/effect_colors.h"
#include "content/effects/lingerings.h"
#include "content/effects/projectiles.h"

namespace Content {
namespace {

using Ostrel::Utils::PrefabBucket;

// A boss draws more of a weapon's fire the nearer it comes, and none from beyond the weapon's range.
Curve BossInterest(float atTheWall) { return {{0.25f, atTheWall}, {0.9f, atTheWall / 4}, {1, 0}}; }

// `fit` sets what is the weapon's own.
template <class Weapon>
PrefabBucket::Entry Entry(std::string_view name, float bossInterest, std::function<void(Weapon&)> fit) {
  // The same id is the bucket's key, the template's name and the weapon's inventory item, so the
  // three cannot drift apart.
  const std::string id = std::string(Ostrel::LibraryWeapon::kIDPrefix).append(name);
  // The captures are copies, because the builder may run after this function has returned and its
  // arguments are gone.
  return {id, MakeTemplate(id, [=](SceneObject& root) {
            auto& weapon = root.Add<Weapon>();
            weapon.inventoryItemID = id;
            weapon.useBossPrioCurve = true;
            // With an interest of 0.7 the curve gives 0.7 at a quarter of the range, 0.175 at nine
            // tenths and 0 at the full range.
            weapon.bossPrioCurve = BossInterest(bossInterest);
            // This runs last, so a weapon's own function can override the shared settings above.
            fit(weapon);
          })};
}

// Two crackling strands in a steady glow.
void BuildLightning(SceneObject& root) {
  using namespace EffectColors;
  // The width scales the trail and the jitter sets how restless it is.
  struct Strand {
    Color color;
    float width;
    float jitter;
  };
  // The first strand is the glow: wide, translucent and almost still. The two after it are about a
  // third as wide or less and jitter more, which gives the crackle.
  constexpr Strand kStrands[] = {{kElectronic.Shaded(0.8f).WithAlpha(0.55f), 0.75f, 0.1f},
                                 {kElectronic, 0.26f, 0.36f},
                                 {Hot(kElectronic, 0.9f), 0.17f, 0.22f}};

  auto& beam = root.Add<BeamWeaponGraphicController>();
  for (const auto& [color, width, jitter] : kStrands) {
    auto& trail = root.AddChild("Strand").Add<TrailRenderer>();
    trail.blend = Blend::Alpha;
    // The colour holds for the first 0.7 of the gradient and then fades out to clear at its end.
    trail.color = {{0, color}, {0.7f, color}, {1, color.WithAlpha(0)}};
    trail.widthScale = width;
    trail.jitter = jitter;
    // The controller has to be told of each trail; being a child of its object does not put a
    // strand in this list.
    beam.trails.push_back(trail);
  }
}

PrefabBucket WeaponBucket() {
  // One blast serves both the auto cannon and the rocket launcher's small explosions. The lambdas
  // capture it by value, since they are kept beyond this call.
  const Asset<ObjectTemplate> pop = Blasts::Pop();
  return {{
      Entry<WeaponAutoCannon>("AutoCannon", 0.5f, [pop](auto& gun) { gun.explosionPrefab = pop; }),
      Entry<WeaponCryoBullets>("CryoBullets", 0.4f, [](auto& gun) { gun.explosionPrefab = Blasts::Frost(); }),
      Entry<WeaponRocketLauncher>("RocketLauncher", 0.7f,
                                  [pop](auto& launcher) {
                                    launcher.explosionPrefab = Blasts::Rocket();
                                    launcher.miniExplosionPrefab = pop;
                                  }),
      Entry<WeaponMortar>("Mortar", 0.5f,
                          [](auto& mortar) {
                            // It has the spawn line in reach, to make up for the ground that it cannot cover.
                            mortar.maxRange = 26;
                            mortar.projectileSpeedBase = 17;
                            mortar.explosionPrefab = Blasts::Mortar();
                          }),
      Entry<WeaponGasLauncher>("GasLauncher", 0.4f,
                               [](auto& launcher) {
                                 launcher.projectileSpeedBase = 15;
                                 launcher.explosionPrefab = Blasts::Gas();
                               }),
      Entry<WeaponShrapnelMissile>("ShrapnelMissile", 0.4f,
                                   [](auto& missile) {
                                     missile.projectileSpeedBase = 18;
                                     missile.explosionPrefab = Blasts::Shrapnel();
                                   }),
      Entry<CryoMines>("CryoMines", 0.5f, [](auto& mines) { mines.explosionPrefab = Blasts::Mine(); }),
      Entry<WeaponElectricWave>("ElectricWave", 0.4f, [](auto& wave) { wave.projectileSpeed = 15; }),
      Entry<WeaponIonCannon>("IonCannon", 0.7f,
                             [](auto& ion) { ion.finisherExplosionPrefab = Blasts::Ion(); }),
      Entry<WeaponTeslaCoil>("TeslaCoil", 0.5f,
                             [](auto& coil) {
                               // The beam is a template of its own, made while the coil is being
                               // fitted, and BuildLightning supplies its contents.
                               coil.beamPrefab = MakeTemplate("Lightning", BuildLightning);
                               coil.explosionPrefab = Blasts::Arc();
                             }),
  }};
}

}  // namespace

void RegisterWeapons() {
  // The function itself is passed, not its result, so nothing in the bucket is built by this line.
  Resources::Register(PlayerWeapons::weaponBucketPath, WeaponBucket);
  RegisterProjectiles();
  RegisterLingerings();
}

}  // namespace Content
