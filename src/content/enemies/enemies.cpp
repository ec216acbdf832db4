/*
 * Turns the table of enemy kinds into registered templates: the enemies, their menu icons and the
 * visuals of their status effects. LookOf makes what a kind shares and caches it, so enemies,
 * icons and AddMachine draw on the same model and animation graph. BuildEnemy puts the collider,
 * machine, movement and graphics controller on one root. That root moves half a unit above the
 * ground, so heights measured from the ground have that much taken off.
 */
#include "content/enemies/enemies.h"

#include "battle/enemies/enemy_manager.h"
#include "battle/visuals/enemy_graphic_controller.h"
#include "content/enemies/enemy_effects.h"
#include "content/enemies/enemy_kinds.h"
#include "content/models/preview.h"

namespace Content {
namespace {

using Ostrel::Utils::PrefabBucket;

// An enemy's object moves at the height of the shots.
constexpr float kObjectHeight = 0.5f;
constexpr Color kEliteGold = Color::Hex(0xffc93c);
constexpr Color kPlainTrim = Color::Hex(0xd5d9e4);

// What all the machines of a kind share.
struct Look {
  EnemyModel model;
  Asset<AnimatorGraph> graph;
  Asset<ParticleEffect> attack;
  Asset<ObjectTemplate> death;
};

Asset<Look> LookOf(const EnemyKind& kind) {
  // The name is the cache key, so two kinds with the same name would get the same look.
  return Resources::Cached(fmt::format("Enemies/{}", kind.name), [&] {
    // An elite gets darker armour and a glowing trim, and its flag makes the models add horns and
    // other extras.
    const Color armour = Color::Hex(kind.armour);
    const EnemyModel model = kind.model(kind.elite() ? Livery{armour.Shaded(0.8f), Glowing(kEliteGold), true}
                                                     : Livery{armour, kPlainTrim});
    return Look{model, MakeAsset(EnemyGraph(model, kind.scale, kind.shot.has_value())), AttackEffect(kind),
                DeathEffect(kind)};
  });
}

// Used both to register the icon and to tell the controller where it is, so the two can't drift
// apart.
std::string IconPath(const EnemyKind& kind) { return fmt::format("Enemies/{}_IconRender", kind.name); }

MeshRenderer& AddEliteHalo(SceneObject& root, float radius) {
  const Asset<Mesh> ring = SharedMesh("Enemies/Halo", [](MeshBuilder& b) {
    // Modelled with an outer radius of 1, so the scale sets the halo's radius. The wide inner ring
    // fades in from nothing towards the solid rim, which needs the translucent material.
    b.Ring(0.6f, 0.94f, kEliteGold.WithAlpha(0), kEliteGold.WithAlpha(0.4f), {}, 20);
    b.Ring(0.94f, 1, kEliteGold, kEliteGold, {}, 20);
  });
  // Lies 0.07 above the ground even for a flyer, since the altitude plays no part here.
  MeshRenderer& halo =
      AddPart(root, "Halo", ring, {.at = {0, 0.07f - kObjectHeight, 0}, .scale = Vec3(radius)});
  halo.material = Material::Translucent();
  return halo;
}

void BuildEnemy(SceneObject& root, const EnemyKind& kind) {
  const Asset<Look> look = LookOf(kind);
  root.Add<BoxCollider>(kind.size);
  const Machine machine = AddMachine(root, kind, kObjectHeight);
  Enemy& enemy = root.Add<Enemy>();
  enemy.movementAngle = kind.zigZagAngle;
  enemy.zigZagDistance = kind.zigZagAngle > 0 ? 4 : 0;

  // With an altitude of 0 the feet are at y -0.5, which is the ground as seen from the root.
  const Vec3 feet{0, kind.altitude - kObjectHeight, 0};
  auto& visuals = root.Add<EnemyGraphicController>();
  visuals.meshes = machine.meshes;
  if (kind.elite()) visuals.meshes.emplace_back(AddEliteHalo(root, 0.8f * kind.bulk()));
  visuals.hasTreads = kind.hasTreads;
  visuals.treadSpeed = 1;
  visuals.shadowSizeMod = 1.05f;
  visuals.deathFX = machine.deathFX;
  visuals.deathFxSizeMod = kind.bulk();
  visuals.iconAssetPath = IconPath(kind);

  // Not below the body, so that no animation can move where a shot starts.
  SceneObject& muzzle = root.AddChild("Muzzle");
  // For example, a muzzle at 0.7 with a scale of 1 and no altitude ends up 0.2 above the root.
  muzzle.SetLocalPosition(feet + look->model.muzzle * kind.scale);
  muzzle.SetLocalScale(kind.scale);
  muzzle.Add<ParticleSystem>(look->attack);
  visuals.muzzleFlashes = {muzzle};
  visuals.continuousFire = kind.continuousFire;
  // A kind without a shot leaves the controller's projectile fields alone; its optional is empty
  // and must not be read.
  if (kind.shot) {
    visuals.projectileSpawnPos = muzzle;
    visuals.projectileType = *kind.shot;
  }

  SceneObject& status = root.AddChild("Status");
  // A little below the middle of the body, at 0.85 of the height of its centre.
  status.SetLocalPosition(feet + kUp * (0.85f * look->model.body->bounds.center.y * kind.scale));
  status.SetLocalScale(kind.bulk());
  visuals.debuffTransform = status;
}

void BuildIcon(SceneObject& root, const EnemyKind& kind) {
  const Asset<Look> look = LookOf(kind);
  SceneObject& machine = root.AddChild("Machine");
  machine.SetLocalEulerAngles({0, 212, 0});
  AddEnemyModel(machine, look->model, {.scale = Vec3(kind.scale)});
  // The animator sits on the object that holds the parts, as in AddMachine. It runs on real time,
  // so the icon doesn't depend on the game's clock.
  auto& animator = machine.Add<Animator>(look->graph, TimeBase::Real);
  animator.SetFloat("MovementSpeed", 0.8f * kind.scale);
  animator.Play("Walk");
  AddPreviewCamera(root, 18, 0.14f);
}

PrefabBucket EnemyBucket() {
  PrefabBucket bucket;
  // By reference, because the builder below holds on to the table's entry; a copy would end with
  // its round of the loop.
  for (const EnemyKind& kind : kEnemyKinds) {
    const std::string name(kind.name);
    bucket.entries.push_back(
        {name, MakeTemplate(name, [&kind](SceneObject& root) { BuildEnemy(root, kind); })});
  }
  return bucket;
}

}  // namespace

Machine AddMachine(SceneObject& root, const EnemyKind& kind, float objectHeight) {
  const Asset<Look> look = LookOf(kind);
  const Placement feet{.at = {0, kind.altitude - objectHeight, 0}, .scale = Vec3(kind.scale)};
  return {root.Add<Animator>(look->graph), AddEnemyModel(root, look->model, feet), look->death};
}

void RegisterEnemies() {
  Resources::Register(EnemyManager::EnemyPrefabBucketPath, EnemyBucket);
  Resources::Register(EnemyGraphicController::statusVFXBucketPath, StatusEffects);
  for (const EnemyKind& kind : kEnemyKinds) {
    RegisterTemplate(IconPath(kind), [&kind](SceneObject& root) { BuildIcon(root, kind); });
  }
}

}  // namespace Content
