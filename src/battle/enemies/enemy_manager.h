// Owns the enemies of the running battle, spawns them, and answers the weapons' questions about where they
// are.
#pragma once

#include <functional>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "battle/enemies/enemy.h"

// Enemies that a query is to pass over.
using EnemySpan = std::span<const Ref<Enemy>>;

class EnemyManager final : public Component, public IEnemyListener {
 public:
  static constexpr const char* EnemyPrefabBucketPath = "Buckets/EnemyBucket";
  static constexpr const char* kGroundLayer = "Enemies-Ground";
  static constexpr const char* kFlyingLayer = "Enemies-Air";

  // Made on first use, and again after each TearDown.
  static EnemyManager& Instance();

  // Prepares an inactive object for every planned spawn. False, with an error that names it, when a type
  // lacks a template or a row in either table.
  bool Setup(const EnemyCounts& enemyTypeCount, IEnemyListener* listener);
  // A spawn beyond those prepared gets a new object. Null, with an error, for a type that cannot be spawned.
  Enemy* SpawnEnemy(std::string_view enemyType, int waveIndex, Vec3 position, int damageMultiplier,
                    int healthMultiplier);
  void TearDown();

  // In the order of spawning; an enemy leaves once its death has been reported.
  const std::vector<Ref<Enemy>>& enemyList() const { return enemyList_; }

  // The queries see living enemies only. Every bound is strict, and among equals the earlier spawn wins.

  Enemy* FindClosestEnemyInRange(Vec3 origin, float range, float minRange, bool ignoreFlying) const;
  Enemy* FindClosestEnemyInRange(Vec3 origin, float range, EnemySpan ignoreList, bool ignoreFlying) const;
  // Prefers one about `targetDistance` away, and away from those already hit.
  Enemy* FindTeslaCoilTarget(Vec3 origin, float targetDistance, EnemySpan prevTargets) const;
  // Nearest first, all three.
  std::vector<Ref<Enemy>> FindClosestEnemiesInRange(Vec3 origin, float range, int numberOfEnemies) const;
  std::vector<Vec3> FindPositionsForClosestEnemiesInRange(Vec3 origin, float range,
                                                          int numberOfEnemies) const;
  std::vector<Ref<Enemy>> GetAllBosses(Vec3 origin) const;
  Enemy* FindRandomEnemyInRange(Vec3 origin, float range, EnemySpan ignoreList, bool ignoreFlying) const;
  int GetNumEnemiesInArea(Vec3 origin, float radius) const;
  // 10000 when there is none.
  float GetDistanceToClosestEnemy(Vec3 origin, float minRange, bool ignoreFlying) const;
  // The one in the thickest crowd; when all in range are ignored, the closest of them.
  Enemy* FindEnemyWithMostCloseEnemies(Vec3 origin, float areaCheckSize, float closeRange, float maxRange,
                                       bool prioCloseRange, EnemySpan ignoreList, float minRange,
                                       bool ignoreFlying) const;
  // Newest first. The action may kill any enemy; those that it causes to spawn are not visited.
  void DoActionForAllEnemiesInArea(Vec3 position, float radius,
                                   const std::function<void(Enemy&)>& action) const;

  void OnEnemyDied(Enemy& enemy) override;
  void OnEnemyAttack(Enemy* enemy, int damage) override;
  void OnEnemyDodgedAttack(Enemy& enemy) override;
  void OnEnemyTakeDamage(Enemy& enemy, int damage, bool isCrit) override;
  void OnEnemyRestoredHealth(Enemy& enemy, int health) override;

  // The two tables by type key, as they were read when the manager was made. A kind's stats are made of its
  // row in each when it is first prepared or spawned.
  const EnemyTable& enemyParams() const { return enemyParams_; }
  const EnemyRows& enemyResistances() const { return enemyResistances_; }

  Game::SpawnLine PlayerWallLine{{-4.2f, 0.5f, -0.8f}, {4.2f, 0.5f, -0.8f}};
  Ref<IEnemyListener> Listener;

 private:
  // A type that this battle uses.
  struct Kind {
    Asset<ObjectTemplate> prefab;
    EnemyParams params;
    std::vector<Ref<SceneObject>> preLoaded;  // inactive until spawned, in the order they are spawned
    int enemyTypeCount = 0;                   // spawns so far
  };

  void Initialize();
  void LoadPrefabs();
  Asset<ObjectTemplate> FindPrefab(std::string_view enemyType) const;
  Kind* FindKind(std::string_view enemyType);
  void PreAllocate(Kind& kind, std::string_view enemyType, int count);
  // An inactive copy in the enemy container.
  SceneObject& Instantiate(const Asset<ObjectTemplate>& prefab, std::string name);
  // The new count of spawns of the kind.
  static int IncreaseCount(Kind& kind) { return ++kind.enemyTypeCount; }

  std::map<std::string, Asset<ObjectTemplate>, std::less<>> prefabs_;
  EnemyTable enemyParams_;  // without resistances
  EnemyRows enemyResistances_;
  std::map<std::string, Kind, std::less<>> kinds_;
  std::vector<Ref<Enemy>> enemyList_;
  Ref<SceneObject> enemyContainer_;
};
