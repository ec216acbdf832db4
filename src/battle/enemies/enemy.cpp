// An enemy's set-up, walk and attacks. Its damage and status effects are in enemy_damage.cpp.
#include "battle/enemies/enemy.h"

#include "battle/effects/projectile_manager.h"
#include "battle/enemies/modifiers.h"
#include "battle/visuals/enemy_graphic_controller.h"
#include "battle/visuals/game_camera.h"
#include "foundation/text/rounding.h"

namespace {

// The share of the first cooldown that has passed when the enemy comes into range.
constexpr float kFirstAttackHeadStart = 0.9f;
constexpr float kMaxRangeMod = 1.1f;
constexpr float kGrenadeSpeed = 3;
constexpr float kShotSpeed = 9;

constexpr float kMinSprintDelay = 2;
constexpr float kMaxSprintDelay = 4;
constexpr float kSprintDistance = 16;
constexpr float kSprintDuration = 5;
constexpr float kSprintEffect = 2;

constexpr float kPushBackSpeed = 10;
constexpr float kViewMargin = 1.2f;

}  // namespace

void Enemy::OnCreate() {
  enemyGraphicController_ = object().Get<EnemyGraphicController>();
  physicCollider_ = object().Get<Collider>();
}

void Enemy::Setup(int waveIndex, Vec3 position, const Game::SpawnLine& playerLine, IEnemyListener* listener,
                  int damageMultiplier, int healthMultiplier) {
  WaveIndex = waveIndex;
  object().SetPosition(position);
  playerLine_ = playerLine;
  enemyListener_ = listener;
  if (zigZagDistance > 0) TurnZigZag(true);

  DamageMultiplier = damageMultiplier;
  HealthMultiplier = healthMultiplier;
  maxHealth = currentHealth =
      EnemyValues.Health + EnemyValues.Health * static_cast<float>(healthMultiplier) / 100;
  damage = static_cast<float>(std::int64_t{EnemyValues.Damage} * damageMultiplier) / 100 +
           static_cast<float>(EnemyValues.Damage);
  coolDownTimer_ = EnemyValues.Cooldown * kFirstAttackHeadStart;
  if (isBoss) ShowHealthBar();

  enemyGraphicController_->animationSpeed = EnemyValues.Speed;
  enemyGraphicController_->OnEnemySpawn(*this);
  object().SetLocalEulerAngles({enemyGraphicController_->rotXOffset, 0, 0});
  MeasureCollider();

  rangeMod_ = Random::Range(1.0f, kMaxRangeMod);
  if (EnemyValues.sprintChance > Random::Value())
    sprintDelay_ = Random::Range(kMinSprintDelay, kMaxSprintDelay);
}

Vec3 Enemy::colliderCenter() const { return physicCollider_ ? physicCollider_->bounds().center : Vec3(0); }

// The box around the collider, from the pose that the set-up gives, so that no frame need build it again.
void Enemy::MeasureCollider() {
  if (physicCollider_) {
    const Bounds bounds = physicCollider_->bounds();
    colliderSize_ = bounds.size() / object().worldScale();
    colliderCenter_ = physicCollider_->center;
    viewReach_ = bounds.extents * kViewMargin;
  }
  shadowSize_ = Length(colliderSize_) * enemyGraphicController_->shadowSizeMod;
  shadowOffset_ = enemyGraphicController_->shadowOffset;
}

const std::string& Enemy::iconAssetPath() const { return enemyGraphicController_->iconAssetPath; }

void Enemy::OnFrame() {
  if (isAlive()) TickModifiers();
  // A poison may just have killed it.
  if (isAlive()) {
    Move();
    if (inRange_) RunAttackTimers();
  }
  ShowStatus();
}

// A corpse too, for the effects that came with the blow that killed it.
void Enemy::ShowStatus() {
  if (const ModifierMask active = activeModifiers(); active != shownModifiers_) {
    shownModifiers_ = active;
    enemyGraphicController_->StatusVFXTick();
  }
  if (const float slowEffect = GetSlowEffect(); slowEffect != shownSlowEffect_) {
    shownSlowEffect_ = slowEffect;
    enemyGraphicController_->ShowSlowing(slowEffect);
  }
}

void Enemy::Move() {
  Vec3 at = position();
  const bool pushed = KeepEnemiesInBounds(at, 0);
  if (pushed) at = position();
  const float distance = playerLine_.DistanceTo(at);
  const bool withinRange = distance <= EnemyValues.Range * rangeMod_;
  if (inRange_) {
    if (withinRange) return;
    ResumeWalk();
  }

  if (distance <= kSprintDistance) CountDownToSprint();
  if (zigZagDistance > 0 && (pushed || !IsInsideLeftRightFrustum() || !playerLine_.IsInsideArea(at, 0))) {
    TurnZigZag(false);
  }
  // A status effect that holds the enemy still leaves its object alone, and its children unmoved.
  const Vec3 step = currentMovementDir_ * Time::Delta() * EnemyValues.Speed * GetSlowEffect();
  if (step != Vec3(0)) object().Translate(step);
  if (withinRange) EnteredRange();
}

void Enemy::TurnZigZag(bool random) {
  currentMovementDir_ = GetNewZigZagDirection(random);
  zigZagTarget = position() + currentMovementDir_ * zigZagDistance;
}

void Enemy::CountDownToSprint() {
  if (sprintDelay_ <= 0) return;
  sprintDelay_ -= Time::Delta();
  if (sprintDelay_ <= 0) ApplyModifier(SprintModifier(kSprintDuration, kSprintEffect));
}

bool Enemy::KeepEnemiesInBounds(Vec3 position, float margine) {
  if (playerLine_.IsInsideArea(position, margine)) return false;
  const float side = position.x > playerLine_.Center().x ? 1 : -1;
  object().Translate({-side * kPushBackSpeed * Time::Delta(), 0, 0});
  return true;
}

// Unless it is random, the new direction heads for the middle of the lane.
Vec3 Enemy::GetNewZigZagDirection(bool random) const {
  const float side = random ? (Random::Value() < 0.5f ? -1 : 1) : -glm::sign(position().x);
  const float angle = side * movementAngle * kDegreesToRadians;
  return {std::sin(angle), 0, std::cos(angle)};
}

bool Enemy::IsInsideLeftRightFrustum() const {
  GameCamera* camera = GameCamera::Instance();
  if (!camera || !physicCollider_) return true;
  const auto& planes = camera->ViewPlanes();
  const Vec3 center = object().ToWorld(colliderCenter_);
  return planes[0].DistanceTo(center + viewReach_) > 0 && planes[1].DistanceTo(center - viewReach_) > 0;
}

void Enemy::EnteredRange() {
  inRange_ = true;
  enemyGraphicController_->PlayIdleAnimation();
}

void Enemy::ResumeWalk() {
  inRange_ = false;
  enemyGraphicController_->PlayRunAnimation();
}

// An attack that a status effect blocks still counts as made.
void Enemy::RunAttackTimers() {
  coolDownTimer_ += Time::Delta();
  if (coolDownTimer_ < EnemyValues.Cooldown) return;

  if (EnemyValues.Burst > 0) {
    burstDelayTimer_ += Time::Delta();
    if (burstDelayTimer_ < burstDelay) return;
    burstDelayTimer_ = 0;
  }
  Attack();
  if (++burstCounter_ < EnemyValues.Burst) return;
  burstCounter_ = 0;
  coolDownTimer_ = 0;
}

void Enemy::Attack() {
  if (!CanAttack()) return;
  EnemyGraphicController& visuals = *enemyGraphicController_;
  visuals.PlayAttackAnimation();

  const int points = TruncateToInt(damage);
  if (!visuals.projectileSpawnPos) {
    if (enemyListener_) enemyListener_->OnEnemyAttack(this, points);
    return;
  }

  const float speed = visuals.projectileType == ProjectileTypes::HAND_GRENADE ? kGrenadeSpeed : kShotSpeed;
  Projectile& shot = ProjectileManager::instance().SpawnWithTarget(
      visuals.projectileType, visuals.projectileSpawnPos->position(), targetPosition(), speed);
  // The shot lands whatever becomes of the shooter, so it carries all that it needs.
  shot.onDespawn.Subscribe([listener = enemyListener_, shooter = Ref(this), points] {
    OnProjectileHit(listener, shooter, points);
  });
}

void Enemy::OnProjectileHit(IEnemyListener* listener, Enemy* shooter, int damage) {
  if (listener) listener->OnEnemyAttack(shooter, damage);
}
