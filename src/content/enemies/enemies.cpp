#include "content/enemies/enemies.h"

#include "battle/enemies/enemy_manager.h"
#include "battle/visuals/enemy_graphic_controller.h"
#include "content/enemies/enemy_kinds.h"
#include "engine/render/mesh_builder.h"

namespace Content {
namespace {

using Ostrel::Utils::PrefabBucket;

Asset<ObjectTemplate> Particles(const std::string& name, ParticleEffect effect) {
  return MakeTemplate(
      name, [asset = MakeAsset(std::move(effect))](SceneObject& root) { root.Add<ParticleSystem>(asset); });
}

void BuildEnemy(SceneObject& root, const EnemyKind& kind, const Asset<ObjectTemplate>& deathFX) {
  root.Add<BoxCollider>(kind.size);
  Enemy& enemy = root.Add<Enemy>();
  enemy.movementAngle = kind.zigZagAngle;
  enemy.zigZagDistance = kind.zigZagAngle > 0 ? 4 : 0;

  SceneObject& model = root.AddChild("Model");
  model.SetLocalPosition({0, kind.altitude, 0});
  const auto box = Resources::Cached(fmt::format("Enemies/{}/Box", kind.name), [&] {
    return MeshBuilder().Box(kind.size, Color::Hex(0xb0443c)).Build();
  });
  SceneObject& muzzle = model.AddChild("Muzzle");
  muzzle.SetLocalPosition({0, 0, kind.size.z / 2});
  muzzle.Add<ParticleSystem>(
      Resources::Cached("Enemies/Flash", [] { return ParticleEffect{.burst = 2, .playOnEnable = false}; }));

  auto& visuals = root.Add<EnemyGraphicController>();
  visuals.meshes = {model.Add<MeshRenderer>(box)};
  visuals.muzzleFlashes = {muzzle};
  visuals.muzzleFlashDuration = 0.1f;
  visuals.debuffTransform = root;
  visuals.deathFX = deathFX;
  visuals.hasTreads = kind.hasTreads;
  visuals.treadSpeed = 1;
  visuals.continuousFire = kind.continuousFire;
  visuals.shadowSizeMod = 0.7f;
  visuals.iconAssetPath = fmt::format("Enemies/{}_IconRender", kind.name);
  if (kind.shot) {
    visuals.projectileSpawnPos = muzzle;
    visuals.projectileType = *kind.shot;
  }
}

PrefabBucket EnemyBucket() {
  const Asset<ObjectTemplate> deathFX = Particles("EnemyDeath", {.burst = 8, .speed = 2});
  PrefabBucket bucket;
  for (const EnemyKind& kind : kEnemyKinds) {
    const std::string name(kind.name);
    bucket.entries.push_back(
        {name, MakeTemplate(name, [&kind, deathFX](SceneObject& root) { BuildEnemy(root, kind, deathFX); })});
  }
  return bucket;
}

PrefabBucket DebuffBucket() {
  PrefabBucket bucket;
  for (const char* name : {"Buff.Heal", "Debuff.Distrupted", "Debuff.Electrified", "Debuff.Frozen",
                           "Debuff.Poisoned", "Debuff.Shredded", "Debuff.Stunned"}) {
    bucket.entries.push_back({name, Particles(name, {.loop = true, .rate = 4, .radius = 0.6f})});
  }
  return bucket;
}

}  // namespace

void RegisterEnemies() {
  Resources::Register(EnemyManager::EnemyPrefabBucketPath, EnemyBucket);
  Resources::Register(EnemyGraphicController::statusVFXBucketPath, DebuffBucket);
}

}  // namespace Content
