/*
 * Runs the life of one pooled area: spawn, fixed steps with drift and ticks, contacts, and the
 * return to the manager. Spawn resets the timers, while OnPooled clears callbacks, colliders and
 * drift, so the creator sets those after each spawn.
 */
#include "battle/effects/lingering_effect.h"

#include "battle/effects/lingering_manager.h"
#include "battle/enemies/enemy.h"

namespace {

constexpr float kLeastSqrDrift = 0.1f;

}  // namespace

LingeringEffect::LingeringEffect(LingeringManager& manager, SphereCollider& sphere, BoxCollider& box)
    : manager_(manager), physicSphere_(sphere), physicBox_(box) {}

void LingeringEffect::EnableShpereCollider(float radius) {
  physicSphere_->radius = radius;
  physicSphere_->SetEnabled(true);
}

void LingeringEffect::EnableBoxCollider(Vec3 size) {
  physicBox_->size = size;
  physicBox_->SetEnabled(true);
}

void LingeringEffect::Destroy() {
  if (!isActive) return;
  // Cleared before the callbacks, so a callback that calls Destroy again does nothing.
  isActive = false;
  onDespawn.Raise(*this);
  manager_->ReturnToPool(*this, false);
}

void LingeringEffect::Spawn(Vec3 position, float size, float duration) {
  isActive = true;
  SetPosition(position);
  object().SetLocalScale(size);
  target = nullptr;
  lifeTimer = 0;
  tickTimer = 0;
  tickInterval = kDefaultTickInterval;
  maxLifeTime = duration;
  if (graphicController) graphicController->OnEnterPlay(*this);
}

void LingeringEffect::AssigneVFX(LingeringEffectTypes type, LingeringGraphicController* vfx) {
  lingeringType = type;
  graphicController = vfx;
  if (vfx) AttachGraphics(vfx->object(), object());
}

// Needs graphics; ReturnToPool asks for the delay only when there are some.
float LingeringEffect::graphicsDelay() const { return graphicController->hideAnimationDuration; }

// New carriers pass through here as well, so they too start with both colliders off.
void LingeringEffect::OnPooled() {
  isActive = false;
  onDespawn.Clear();
  onTick.Clear();
  onUpdate.Clear();
  onCollision.Clear();
  physicSphere_->SetEnabled(false);
  physicBox_->SetEnabled(false);
  moveDirection = Vec3(0);
  moveSpeed = 0;
}

void LingeringEffect::OnFixedStep() {
  if (!isActive) return;
  const float dt = Time::Delta();
  lifeTimer += dt;
  // Checked before the tick, so none falls on the end: 3 seconds at an interval of 0.5 give ticks
  // up to 2.5, five in all.
  if (HasReached(lifeTimer, maxLifeTime)) return Destroy();

  onUpdate.Raise(*this);

  // Compares the squared length: a direction of length 0.3 gives 0.09 and stays put, one of 0.4
  // gives 0.16 and drifts.
  if (moveSpeed > 0 && SqrLength(moveDirection) > kLeastSqrDrift) {
    object().Translate(moveDirection * moveSpeed * dt);
    object().LookAlong(moveDirection);
  }

  tickTimer += dt;
  // At most one tick per step; the remainder carries over, so ticks don't slip later and later.
  if (tickInterval <= tickTimer) {
    // First, because the callback may end this use and begin another.
    tickTimer -= tickInterval;
    onTick.Raise(*this);
  }
}

void LingeringEffect::OnTriggerEnter(Collider& other) {
  Enemy* enemy = other.object().Get<Enemy>();
  if (enemy && enemy->isAlive()) onCollision.Raise(*this, *enemy);
}
