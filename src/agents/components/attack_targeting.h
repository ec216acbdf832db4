// Picks an enemy within range at every update, for the agent's script to shoot at.
#pragma once

#include <string>

#include "agents/components/component.h"

namespace Game::Objects {

class AttackTargeting final : public Component {
 public:
  explicit AttackTargeting(Agent& parent) : Component(parent, ComponentType::AttackTargeting) {}

  void Update();
  Agent* target() const { return target_; }
  bool hasTarget() const;

  std::optional<Zamber::Value> ReadField(Zamber::FieldPath path) const override;

  // Where the last target was when it was picked; it stays when no enemy is in range.
  Vec3 targetPosition;
  float range = 0;
  // "ClosestEnemy" or "Random"; any other never picks a target.
  std::string mode;

 protected:
  void Init(const Zamber::ValueReader& reader) override;
  void Start() override { target_ = nullptr; }
  void Stop() override { target_ = nullptr; }

 private:
  Ref<Agent> target_;
};

}  // namespace Game::Objects
