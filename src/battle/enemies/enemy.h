// One enemy of a battle: it walks to the wall, attacks it, carries status effects and takes damage.
#pragma once

#include <concepts>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "battle/enemies/enemy_params.h"
#include "battle/enemies/modifier.h"
#include "battle/session/listeners.h"
#include "battle/session/spawn_line.h"
#include "engine/core.h"
#include "engine/physics/collider.h"

class EnemyGraphicController;
class EnemyHealthBar;

// Its object also carries an EnemyGraphicController and a collider. Each serves one spawn.
class Enemy final : public Component {
 public:
  using EnemyParams = ::EnemyParams;

  // The multipliers are the stage's bonuses, in percent.
  void Setup(int waveIndex, Vec3 position, const Game::SpawnLine& playerLine, IEnemyListener* listener,
             int damageMultiplier, int healthMultiplier);

  bool isAlive() const { return currentHealth > 0; }
  float healthPercent() const { return currentHealth / maxHealth; }
  bool isFlying() const { return EnemyValues.Flying; }
  bool SpwansOnDeath() const { return EnemyValues.SpawnOnDeathCount > 0; }
  bool inRange() const { return inRange_; }
  // The seconds of walking near the wall left before the enemy sprints; 0 or less when it will not.
  float SprintDelay() const { return sprintDelay_; }
  Vec3 position() const { return object().position(); }
  // The point of the wall line closest to the enemy, at which its ranged shots aim.
  Vec3 targetPosition() const { return playerLine_.ClosestTo(position()); }
  Vec3 colliderCenter() const;
  // Without the object's scale.
  Vec3 colliderSize() const { return colliderSize_; }
  Vec3 ShadowOffset() const { return shadowOffset_; }
  float ShadowSize() const { return shadowSize_; }
  const std::string& iconAssetPath() const;

  // Damage

  // Returns the whole points dealt. `baseDmg` already holds any critical factor.
  int TakeDamage(float baseDmg, float dmgMod, DamageTypes type, bool isCrit = false,
                 bool ignoreResistance = false, bool ignoreImmune = false);
  // Health may pass the maximum.
  void RestoredHealth(float amount);
  void ActivateSelfHeal();
  // Both resistances are fractions.
  float GetResistance(DamageTypes dmgType) const;
  float GetStatusResistance(ModifierTypes type) const;
  bool IsImmune(DamageTypes dmgType) const;

  // Status effects

  template <std::derived_from<IModifier> T>
  void ApplyModifier(T modifier) {
    if (modifier.Apply(*this)) modifiers_.push_back(std::make_unique<T>(std::move(modifier)));
  }

  template <class T>
  bool HasModifier() const {
    return FindModifier(T::kType) != nullptr;
  }

  // Null when there is none; good until the enemy's next frame.
  template <class T>
  T* GetActiveModifier() const {
    return static_cast<T*>(FindModifier(T::kType));
  }

  // A bit for the type of each active effect.
  ModifierMask activeModifiers() const;
  bool HaveAnyDebuff() const;
  // The factor on the walking speed.
  float GetSlowEffect() const;
  // What is added to the damage factor of every hit.
  float GetWeakenedEffect() const;
  // Newest first.
  std::vector<std::string_view> GetStatusEffecVFXList() const;

  // The fields that a frame reads of every enemy come first, up to the walking speed of its values, so that
  // a crowd costs few lines of memory.
  float currentHealth = 0;

 private:
  std::vector<std::unique_ptr<IModifier>> modifiers_;  // in the order they were applied
  // What the visuals were last told, so that they hear only of changes.
  ModifierMask shownModifiers_ = 0;
  float shownSlowEffect_ = -1;

  Game::SpawnLine playerLine_;
  Vec3 currentMovementDir_ = kForward;
  float rangeMod_ = 1;
  float sprintDelay_ = 0;
  bool inRange_ = false;

 public:
  // Set by the template: with a distance above 0 the enemy crosses the lane at this angle.
  float movementAngle = 0;
  float zigZagDistance = 0;

  EnemyParams EnemyValues;
  bool isBoss = false;
  int WaveIndex = 0;
  int DamageMultiplier = 0;
  int HealthMultiplier = 0;
  float maxHealth = 0;
  float damage = 0;
  Ref<EnemyHealthBar> enemyHealthBar;  // bosses only
  float burstDelay = 0.25f;            // between the shots of a burst
  // Where the last turn of a zig-zag headed, zigZagDistance along the new direction. Nothing in the game
  // reads it; it shows a developer the path.
  Vec3 zigZagTarget{0};

 protected:
  void OnCreate() override;
  void OnFrame() override;
  void OnDestroy() override { RemoveHealthBar(); }

 private:
  static void OnProjectileHit(IEnemyListener* listener, Enemy* shooter, int damage);

  IModifier* FindModifier(ModifierTypes type) const;
  void TickModifiers();
  bool CanAttack() const;

  void MeasureCollider();
  void ShowStatus();

  void Move();
  void TurnZigZag(bool random);
  void CountDownToSprint();
  bool KeepEnemiesInBounds(Vec3 position, float margine);
  Vec3 GetNewZigZagDirection(bool random) const;
  bool IsInsideLeftRightFrustum() const;
  void EnteredRange();
  void ResumeWalk();

  void RunAttackTimers();
  void Attack();
  void Die();

  void ShowHealthBar();
  void UpdateHealthBar();
  void RemoveHealthBar();

  Ref<EnemyGraphicController> enemyGraphicController_;
  Ref<Collider> physicCollider_;
  Ref<IEnemyListener> enemyListener_;

  bool haveActivatedSelfHeal_ = false;
  // The template's collider and tilt do not change after the set-up, so neither do these.
  Vec3 colliderSize_{1};
  Vec3 colliderCenter_;  // in the object's space
  Vec3 viewReach_;       // the collider's reach in the world, with the margin that the view allows
  float shadowSize_ = 0;
  Vec3 shadowOffset_;

  float coolDownTimer_ = 0;
  float burstDelayTimer_ = 0;
  int burstCounter_ = 0;
};
