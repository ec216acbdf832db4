/*
 * Moves a pooled shot each fixed step, either along a direction or towards a fixed point, and
 * reports contacts until arrival, timeout or a callback ends it. Graphics must be assigned before
 * the launch, which tells them to enter play.
 */
#include "battle/effects/projectile.h"

#include "battle/effects/projectile_manager.h"
#include "battle/enemies/enemy.h"

namespace {

constexpr float kArrivalDistance = 0.1f;

}  // namespace

Projectile::Projectile(ProjectileManager& manager) : projectileManager_(manager) {}

// Call it after the launch, which clears the list. Adding an enemy twice does no harm.
void Projectile::AddEnemyIgnore(Enemy& enemy) { enemyIgnores.push_back(enemy); }

void Projectile::Destroy() {
  if (!isActive) return;
  // Before the callbacks, so that one of them may call this again.
  isActive = false;
  onDespawn.Raise(*this);
  projectileManager_->ReturnToPool(*this, false);
}

void Projectile::LaunchAtDirection(Vec3 position, Vec3 dir, float speed, float maxLifeTime) {
  direction = dir;
  Launch(Movement::VELOCITY, position, speed, maxLifeTime);
}

void Projectile::LaunchAtTarget(Vec3 position, Vec3 target, float speed, float maxLifeTime) {
  targetPosition = target;
  // Gives the first facing only; each fixed step works the direction out again.
  direction = Normalized(target - position);
  Launch(Movement::TARGET_POSITION, position, speed, maxLifeTime);
}

void Projectile::Launch(Movement how, Vec3 from, float launchSpeed, float lifeTime) {
  movement = how;
  isActive = true;
  object().SetPosition(from);
  object().LookAlong(direction);
  lifeTimer = 0;
  speed = launchSpeed;
  maxLifeTime = lifeTime;
  collisionCounter = 0;
  enemyIgnores.clear();
  if (graphicController) graphicController->OnEnterPlay(*this);
}

void Projectile::AssigneVFX(ProjectileTypes type, ProjectileGraphicController* vfx) {
  projectileType = type;
  graphicController = vfx;
  if (vfx) AttachGraphics(vfx->object(), object());
}

void Projectile::OnPooled() {
  isActive = false;
  onDespawn.Clear();
  onCollision.Clear();
  // A launch doesn't set the scale, so one that a launcher changed must not reach the next shot.
  object().SetLocalScale(1);
}

void Projectile::OnFixedStep() {
  if (!isActive) return;
  const float dt = Time::Delta();
  lifeTimer += dt;

  if (movement == Movement::VELOCITY) {
    object().Translate(direction * speed * dt);
  } else {
    const float distance = distanceToTarget();
    // Also keeps the division below away from zero.
    if (distance <= kArrivalDistance) return Destroy();
    direction = (targetPosition - position()) / distance;
    // Never overshoots: with 0.3 left and a step of 0.4 the shot moves 0.3, lands on the target,
    // and ends at the next step if its time hasn't run out first.
    object().Translate(direction * std::min(distance, speed * dt));
  }
  object().LookAlong(direction);

  if (HasReached(lifeTimer, maxLifeTime)) Destroy();
}

void Projectile::OnTriggerEnter(Collider& other) {
  // Without a listener, contacts aren't counted either.
  if (onCollision.empty()) return;
  Enemy* enemy = other.object().Get<Enemy>();
  if (!enemy || !enemy->isAlive() || std::ranges::count(enemyIgnores, enemy) > 0) return;

  ++collisionCounter;
  onCollision.Raise(*this, *enemy);
}
