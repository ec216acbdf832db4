// An area that stays in the lane for a while: a cloud, a field, a zone or a wave. It counts its time, may
// drift, and leaves every rule to the callbacks of its creator.
#pragma once

#include "battle/battle_types.h"
#include "engine/core.h"
#include "engine/physics/collider.h"

class Enemy;
class LingeringGraphicController;
class LingeringManager;

class LingeringEffect final : public Component {
 public:
  static constexpr float kDefaultTickInterval = 0.5f;

  LingeringEffect(LingeringManager& manager, SphereCollider& sphere, BoxCollider& box);

  Vec3 position() const { return object().position(); }
  void SetPosition(Vec3 position) { object().SetPosition(position); }

  // Sizes are in the effect's own space. Without a shape no contact is reported.
  void EnableShpereCollider(float radius);
  void EnableBoxCollider(Vec3 size = Vec3(1));
  void Destroy();

  // For the manager.
  void Spawn(Vec3 position, float size, float duration);
  void AssigneVFX(LingeringEffectTypes type, LingeringGraphicController* vfx);
  LingeringEffectTypes kind() const { return lingeringType; }
  float graphicsDelay() const;
  void OnPooled();

  float maxLifeTime = 3;
  LingeringEffectTypes lingeringType{};
  Ref<LingeringGraphicController> graphicController;
  float lifeTimer = 0;
  bool isActive = false;
  float tickInterval = kDefaultTickInterval;
  float tickTimer = 0;

  Event<LingeringEffect&> onDespawn;
  Event<LingeringEffect&> onTick;
  Event<LingeringEffect&> onUpdate;  // every fixed step, before the drift
  Event<LingeringEffect&, Enemy&> onCollision;

  Ref<Enemy> target;      // for the creator's own use
  Vec3 moveDirection{0};  // its length scales the speed
  float moveSpeed = 0;

 protected:
  void OnFixedStep() override;
  void OnTriggerEnter(Collider& other) override;

 private:
  Ref<LingeringManager> manager_;
  Ref<SphereCollider> physicSphere_;
  Ref<BoxCollider> physicBox_;
};
