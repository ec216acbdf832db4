// Preparing, spawning and reporting enemies. The spatial queries are in enemy_queries.cpp.
#include "battle/enemies/enemy_manager.h"

#include "foundation/assets/buckets.h"
#include "foundation/text/strings.h"

EnemyManager& EnemyManager::Instance() {
  // The reference is to the shared slot itself, so the assignment below is what later calls find;
  // a copied Ref would leave the slot empty and build another manager on every call.
  Ref<EnemyManager>& instance = InstanceOf<EnemyManager>();
  if (!instance) {
    SceneObject& object = SceneObject::Create("EnemyManager");
    object.KeepAcrossLoads();
    instance = object.Add<EnemyManager>();
    instance->Initialize();
  }
  return *instance;
}

void EnemyManager::Initialize() {
  LoadPrefabs();
  enemyParams_ = ReadEnemyValues();
  enemyResistances_ = ReadEnemyResistances();
}

// A failure here is only logged and leaves `prefabs_` empty, so that FindPrefab then finds nothing
// and Setup reports each type as incomplete. An entry without a prefab is skipped alone, and of
// two entries with the same name the later one stays.
void EnemyManager::LoadPrefabs() {
  const auto bucket = Resources::Load<Ostrel::Utils::PrefabBucket>(EnemyPrefabBucketPath);
  if (!bucket) return Log::Error("Failed to load EnemyBucket: {}", EnemyPrefabBucketPath);
  if (bucket->entries.empty()) return Log::Error("PrefabEntries is null or empty.");

  for (const auto& entry : bucket->entries) {
    if (entry.prefab) {
      prefabs_[entry.name] = entry.prefab;
    } else {
      Log::Error("entry.prefab is null.");
    }
  }
}

// The bucket is keyed by the second part of the type key alone: "Enemy.Walker" looks up "Walker",
// and a bare "Walker" is refused.
Asset<ObjectTemplate> EnemyManager::FindPrefab(std::string_view enemyType) const {
  const std::vector<std::string> parts = Split(enemyType, '.');
  if (parts.size() < 2) {
    Log::Warning("Invalid prefab path: {}", enemyType);
    return nullptr;
  }
  const auto found = prefabs_.find(parts[1]);
  if (found != prefabs_.end()) return found->second;
  Log::Warning("Could not find prefab for '{}' ({})", parts[1], enemyType);
  return nullptr;
}

// A kind is built once and then served from `kinds_`. Failures are not remembered, so each further
// request for a bad type logs again. The pointer stays good while other kinds are added, because a
// std::map does not move its elements.
EnemyManager::Kind* EnemyManager::FindKind(std::string_view enemyType) {
  if (const auto known = kinds_.find(enemyType); known != kinds_.end()) return &known->second;

  const Asset<ObjectTemplate> prefab = FindPrefab(enemyType);
  const auto values = enemyParams_.find(enemyType);
  const auto resistances = enemyResistances_.find(enemyType);
  // Tested in this order, so a type that lacks several things is reported for the first only.
  const char* lacking = !prefab                                  ? "a template"
                        : values == enemyParams_.end()           ? "a row in the values table"
                        : resistances == enemyResistances_.end() ? "a row in the resistance table"
                                                                 : nullptr;
  if (lacking) {
    Log::Error("Cannot spawn '{}': it needs {}", enemyType, lacking);
    return nullptr;
  }
  const Kind kind{prefab, WithResistances(values->second, resistances->second)};
  return &kinds_.emplace(enemyType, kind).first->second;
}

bool EnemyManager::Setup(const EnemyCounts& enemyTypeCount, IEnemyListener* listener) {
  Listener = listener;
  bool complete = true;
  // A bad type does not end the loop: the others are still prepared, and each bad one gets its own
  // error.
  for (const auto& [enemyType, count] : enemyTypeCount) {
    Kind* kind = FindKind(enemyType);
    if (kind) PreAllocate(*kind, enemyType, count);
    complete &= kind != nullptr;
  }
  return complete;
}

// `count` is the total to reach, not a number to add: with 3 prepared, a count of 5 makes two more
// and a count of 2 makes none.
void EnemyManager::PreAllocate(Kind& kind, std::string_view enemyType, int count) {
  while (std::ssize(kind.preLoaded) < count) {
    kind.preLoaded.emplace_back(
        Instantiate(kind.prefab, fmt::format("{}{:03}", enemyType, kind.preLoaded.size())));
  }
}

SceneObject& EnemyManager::Instantiate(const Asset<ObjectTemplate>& prefab, std::string name) {
  if (!enemyContainer_) enemyContainer_ = SceneObject::Create("EnemyContainer");
  SceneObject& copy = prefab->Instantiate(enemyContainer_);
  copy.name = std::move(name);
  copy.SetActive(false);
  return copy;
}

Enemy* EnemyManager::SpawnEnemy(std::string_view enemyType, int waveIndex, Vec3 position,
                                int damageMultiplier, int healthMultiplier) {
  Kind* kind = FindKind(enemyType);
  if (!kind) return nullptr;
  // Tops up to one more than the spawns so far, which keeps the index below in range: after 3
  // spawns there are at least 4 objects, IncreaseCount returns 4, and index 3 is taken.
  PreAllocate(*kind, enemyType, kind->enemyTypeCount + 1);
  // The n-th spawn of a type takes the n-th object prepared for it.
  SceneObject& copy = *kind->preLoaded[IncreaseCount(*kind) - 1];

  const Ref enemy = copy.Get<Enemy>();
  enemy->EnemyValues = kind->params;
  // Boss status comes from the type key, not from a table column, and GetAllBosses relies on it.
  enemy->isBoss = Contains(enemyType, "_Elite");
  copy.layer = Layers::Named(enemy->isFlying() ? kFlyingLayer : kGroundLayer);
  copy.SetActive(true);
  enemy->Setup(waveIndex, position, PlayerWallLine, this, damageMultiplier, healthMultiplier);
  enemyList_.push_back(enemy);
  return enemy;
}

// At once, so that the enemies hand their status visuals back before the pools are emptied.
void EnemyManager::TearDown() {
  if (enemyContainer_) enemyContainer_->DestroyImmediate();
  object().DestroyImmediate();
}

// The listener is told first, so while it runs the dead enemy is still in enemyList().
void EnemyManager::OnEnemyDied(Enemy& enemy) {
  if (Listener) Listener->OnEnemyDied(enemy);
  std::erase_if(enemyList_, [&](const Ref<Enemy>& listed) { return listed == &enemy; });
}

void EnemyManager::OnEnemyAttack(Enemy* enemy, int damage) {
  if (Listener) Listener->OnEnemyAttack(enemy, damage);
}

void EnemyManager::OnEnemyDodgedAttack(Enemy& enemy) {
  if (Listener) Listener->OnEnemyDodgedAttack(enemy);
}

void EnemyManager::OnEnemyTakeDamage(Enemy& enemy, int damage, bool isCrit) {
  if (Listener) Listener->OnEnemyTakeDamage(enemy, damage, isCrit);
}

void EnemyManager::OnEnemyRestoredHealth(Enemy& enemy, int health) {
  if (Listener) Listener->OnEnemyRestoredHealth(enemy, health);
}
