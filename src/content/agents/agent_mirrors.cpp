/*
 * Builds two buckets of object templates, one for attacks and one for enemies, and registers their
 * builder functions under resource paths. A template's builder starts from an empty root and
 * dresses it. Shots, zones and blasts borrow the looks that the battle itself uses, and enemies
 * are put together by AddMachine. The root then gets a mirror component, which is handed the
 * animator, meshes or curves that it has to drive.
 */
#include "content/agents/agent_mirrors.h"

#include "agents/visuals/enemy_mirror.h"
#include "agents/visuals/weapon_graphic_controller.h"
#include "battle/effects/lingering_manager.h"
#include "battle/effects/projectile_manager.h"
#include "battle/session/game_session_manager.h"
#include "content/effects/blasts.h"
#include "content/enemies/enemies.h"
#include "content/enemies/enemy_kinds.h"

namespace Content {
namespace {

using Ostrel::Utils::PrefabBucket;
using GfxType = WeaponGraphicController::GfxType;

// A mirror never sinks below this, so its model hangs that much lower.
constexpr float kMirrorHeight = 0.2f;
constexpr float kShotHeight = 0.5f;
// A zone's footprint is drawn this far below its object.
constexpr float kFootprintDepth = 0.08f;

// The name is both the key in the bucket and the name of the template.
void Add(PrefabBucket& bucket, std::string_view name, ObjectTemplate::Builder build) {
  bucket.entries.push_back({std::string(name), MakeTemplate(std::string(name), std::move(build))});
}

// The result of Get is used at once, so the name has to be an entry of that bucket. The copy
// becomes a child of the root.
SceneObject& AddLook(SceneObject& root, std::string_view bucketPath, std::string_view name) {
  return Resources::Load<PrefabBucket>(bucketPath)->Get(name)->Instantiate(&root);
}

WeaponGraphicController& AddAttackMirror(SceneObject& root, GfxType type) {
  auto& mirror = root.Add<WeaponGraphicController>();
  mirror.gfxType = type;
  mirror.doNotSquish = true;
  // Blasts and zones fill a radius of 1, and take the size of their agent's body.
  mirror.ignoreRescaling = type == GfxType::projectile;
  mirror.useCustomBounds = true;
  mirror.customBounds = Vec3(2);
  return mirror;
}

// Takes the model, the trails and the arc of the battle's projectile, and leaves its controller behind.
void BuildShot(SceneObject& root, ProjectileTypes type) {
  // The whole projectile is instantiated as a quarry: its settings are copied to the mirror, its
  // model is moved over, and the rest is destroyed.
  SceneObject& projectile = AddLook(root, ProjectileManager::projectileBucketPath, EnumName(type));
  const ProjectileGraphicController& look = *projectile.Get<ProjectileGraphicController>();

  WeaponGraphicController& mirror = AddAttackMirror(root, GfxType::projectile);
  mirror.arcMotion = look.arcMotion;
  mirror.heightCurve = look.heightCurve;
  mirror.angleXCurve = look.angleXCurve;
  mirror.instaCullRenderers = look.instaCullRenderers;
  mirror.delayedCullRenderers = look.delayedCullRenderers;
  mirror.delayedCullTime = look.delayedCullTime;
  mirror.muzzleFlashPrefab = look.muzzleFlashPrefab;
  mirror.firingAngleTransform = look.firingAngleTransform;
  // The model has to change parents before the projectile is destroyed, or it would go down with
  // it. Its height becomes 0.5 - 0.2 = 0.3 above the root, which puts it at 0.5 when the mirror is
  // at its lowest.
  mirror.firingAngleTransform->SetParent(&root, Keep::LocalPose);
  mirror.firingAngleTransform->SetLocalPosition(kUp * (kShotHeight - kMirrorHeight));
  // `look` dangles from here on, so the muzzle flash is tested through the mirror's own copy.
  projectile.DestroyImmediate();
  if (!mirror.muzzleFlashPrefab) return;

  // Not at time 0, which a shot passes before it has been given its direction.
  mirror.animator = root.Add<Animator>(Resources::Cached("Mirrors/Launch", [] {
    return AnimatorGraph().State("Launch", AnimationClip::Once(0.1f).Raise(0.005f, "Launch"));
  }));
  mirror.animator->On("Launch").Subscribe(mirror, &WeaponGraphicController::SpawnMuzzleFlash);
}

void BuildBlast(SceneObject& root, const ObjectTemplate& blast) {
  AddAttackMirror(root, GfxType::explosion);
  blast.Instantiate(&root);
}

void BuildZone(SceneObject& root, LingeringEffectTypes type) {
  SceneObject& zone = AddLook(root, LingeringManager::lingeringBucketPath, EnumName(type));
  // Lifts the zone by 0.08 / 2 = 0.04, so its footprint ends up 0.04 below the root.
  zone.SetLocalPosition(kUp * (kFootprintDepth / 2));
  // Unlike a shot's projectile, the zone stays whole, and the mirror drives the zone's own
  // animator.
  AddAttackMirror(root, GfxType::continous).animator = zone.Get<Animator>();
}

PrefabBucket AttackBucket() {
  constexpr std::pair<const char*, ProjectileTypes> kShots[] = {
      {"Slug", ProjectileTypes::AUTO_CANNON},
      {"IceSpike", ProjectileTypes::CRYO_BULLET},
      {"BallLightning", ProjectileTypes::ELECTRIC_WAVE_MINI},
      {"Rocket", ProjectileTypes::ROCKET},
      {"Shell", ProjectileTypes::MORTAR},
      {"Canister", ProjectileTypes::TOXIC_ROUND},
      {"Cluster", ProjectileTypes::CLUSTER_MISSILE},
      {"Bolt", ProjectileTypes::RPG},
  };
  PrefabBucket bucket;
  // The builders run after this function has returned, so each takes its pair by value; a
  // reference into kShots would dangle.
  for (const auto& shot : kShots)
    Add(bucket, shot.first, [shot](SceneObject& root) { BuildShot(root, shot.second); });
  Add(bucket, "RocketBlast", [](SceneObject& root) { BuildBlast(root, *Blasts::Rocket()); });
  Add(bucket, "MortarBlast", [](SceneObject& root) { BuildBlast(root, *Blasts::Mortar()); });
  Add(bucket, "GasCloud", [](SceneObject& root) { BuildZone(root, LingeringEffectTypes::GAS_CLOUD); });
  Add(bucket, "ScatterField",
      [](SceneObject& root) { BuildZone(root, LingeringEffectTypes::SCATTER_FIELD); });
  return bucket;
}

void BuildEnemy(SceneObject& root, const EnemyKind& kind) {
  // AddMachine is given the mirror's lowest height, and returns the parts that the mirror has to
  // animate, draw and blow up.
  const Machine machine = AddMachine(root, kind, kMirrorHeight);
  auto& mirror = root.Add<EnemyMirror>();
  mirror.animator = machine.animator;
  mirror.meshes = machine.meshes;
  mirror.deathFX = machine.deathFX;
  // Kinds with an altitude above 0 are the ones exempt from squishing.
  mirror.doNotSquish = kind.altitude > 0;
  mirror.useCustomBounds = true;
  mirror.customBounds = kind.size;
}

// An elite is an agent of its common kind with a larger body, which enlarges the mirror.
PrefabBucket EnemyMirrorBucket() {
  PrefabBucket bucket;
  for (const EnemyKind& kind : kEnemyKinds) {
    // Here the kind is captured by reference, so kEnemyKinds has to outlive the bucket and its
    // templates.
    if (!kind.elite()) Add(bucket, kind.name, [&kind](SceneObject& root) { BuildEnemy(root, kind); });
  }
  return bucket;
}

}  // namespace

void RegisterAgentMirrors() {
  // The functions themselves are registered, not their results.
  Resources::Register(GameSessionManager::AttackPrefabBucketPath, AttackBucket);
  Resources::Register(kEnemyMirrorBucketPath, EnemyMirrorBucket);
}

}  // namespace Content
