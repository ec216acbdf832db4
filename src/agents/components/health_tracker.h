// Counts an agent's health points, and takes it off the board when they run out.
#pragma once

#include "agents/components/component.h"

namespace Game::Objects {

enum class DamageType { Ballistic, Cryo, Electrical, Toxic, Explosive, Energy };
ENUM_NAMES(DamageType, Ballistic, Cryo, Electrical, Toxic, Explosive, Energy);

class HealthTracker final : public Component {
 public:
  explicit HealthTracker(Agent& parent) : Component(parent, ComponentType::Health) {}

  bool IsDead() const { return HealthPoints <= 0; }
  // Ignored by an agent that is dead, but not by one whose tracker is off: that one still has the points of
  // its last life, or of none. Every type of damage counts the same.
  void TakeDamage(DamageType damageType, int amount);
  // Without a limit and without an event.
  void Heal(int amount);

  int HealthPoints = 1;
  // A shot that pierces this agent uses up all its pierces.
  bool AntiPierce = false;

 protected:
  void Init(const Zamber::ValueReader& reader) override;
  void Start() override;
  void Stop() override;
  void Reset() override { AntiPierce = false; }
};

}  // namespace Game::Objects
