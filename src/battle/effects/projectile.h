// A shot in flight: a small trigger sphere that tells its launcher what it touches and when it ends. It has
// no rule of its own, and the same object comes back for later shots, so nobody holds one past its end.
#pragma once

#include <vector>

#include "battle/battle_types.h"
#include "engine/core.h"

class Enemy;
class ProjectileGraphicController;
class ProjectileManager;

class Projectile final : public Component {
 public:
  enum class Movement { VELOCITY, TARGET_POSITION };

  static constexpr float kDefaultLifeTime = 3;

  explicit Projectile(ProjectileManager& manager);

  Vec3 position() const { return object().position(); }
  float distanceToTarget() const { return Distance(position(), targetPosition); }

  void AddEnemyIgnore(Enemy& enemy);
  // Ends the flight. The object may be another shot by the time this returns: read what you need first.
  void Destroy();

  // For the manager.
  void LaunchAtDirection(Vec3 position, Vec3 dir, float speed, float maxLifeTime);
  void LaunchAtTarget(Vec3 position, Vec3 target, float speed, float maxLifeTime);
  void AssigneVFX(ProjectileTypes type, ProjectileGraphicController* vfx);
  ProjectileTypes kind() const { return projectileType; }
  float graphicsDelay() const { return 1; }
  void OnPooled();

  float maxLifeTime = kDefaultLifeTime;
  Vec3 direction{0};  // not normalised in a VELOCITY flight: its length scales the speed
  Vec3 targetPosition{0};
  ProjectileTypes projectileType{};
  Ref<ProjectileGraphicController> graphicController;
  float lifeTimer = 0;
  bool isActive = false;
  Movement movement = Movement::VELOCITY;
  float speed = 0;
  int collisionCounter = 0;  // 1 during the first contact
  // Enemies whose contacts this flight passes over; each launch empties it.
  std::vector<Ref<Enemy>> enemyIgnores;

  Event<Projectile&> onDespawn;
  // For each living enemy that it enters and does not ignore. The flight goes on unless the callback ends it.
  Event<Projectile&, Enemy&> onCollision;

 protected:
  void OnFixedStep() override;
  void OnTriggerEnter(Collider& other) override;

 private:
  void Launch(Movement how, Vec3 from, float launchSpeed, float lifeTime);

  Ref<ProjectileManager> projectileManager_;
};
