// The effects that scripts can build: damage, knockback, freeze, slow, poison and shred.
#pragma once

#include "agents/components/health_tracker.h"
#include "agents/effects/effect.h"

namespace Game::Objects {

// "Amount" points of damage of a "Type".
class Damage final : public IEffect {
 public:
  void Setup(const Zamber::ProcArgs& args, Board& board) override;
  void Apply(Agent& target) override;

  int Amount = 0;
  DamageType Type = DamageType::Ballistic;
};

// What the status effects share: they last for "Duration" seconds and by themselves do nothing.
template <class Self>
class TimedEffect : public IStatusEffect {
 public:
  void Setup(const Zamber::ProcArgs& args, Board&) override { duration = args.GetFloat("Duration"); }
  void Apply(Agent&) override {}
  void Tick(Agent&, float delta) override { duration -= delta; }
  void Remove(Agent&) override {}
  bool IsCompleted() const override { return duration <= 0; }
  std::string_view vfxIdentifier() const override { return ""; }
  std::shared_ptr<IStatusEffect> Clone() const override {
    return std::make_shared<Self>(static_cast<const Self&>(*this));
  }

  float duration = 0;
};

// Drives a body away from the wall at the speed "Force".
class Knockback final : public TimedEffect<Knockback> {
 public:
  void Setup(const Zamber::ProcArgs& args, Board& board) override;
  void Apply(Agent& target) override;
  void Remove(Agent& target) override;

  Vec3 playerPos;
  float Force = 0;

 private:
  int holds_ = 0;  // on the target's movement, which Remove gives back
};

// The agent's movement reads this and the slow from its list of effects.
class StatusEffectFreeze final : public TimedEffect<StatusEffectFreeze> {
 public:
  std::string_view vfxIdentifier() const override { return "Debuff.Frozen"; }
};

// Takes the share "Effect" of the speed away. Of several, only the strongest counts.
class StatusEffectSlow final : public TimedEffect<StatusEffectSlow> {
 public:
  void Setup(const Zamber::ProcArgs& args, Board& board) override;

  float effect = 0;
};

// Deals "DotDMG" every "TickRate" seconds. A second one of a kind merges into the first.
template <DamageType kType>
class DamageOverTime final : public TimedEffect<DamageOverTime<kType>> {
 public:
  void Setup(const Zamber::ProcArgs& args, Board& board) override;
  void Apply(Agent& target) override;
  // At most one hit, however long the step.
  void Tick(Agent& target, float delta) override;
  std::string_view vfxIdentifier() const override {
    return kType == DamageType::Toxic ? "Debuff.Poisoned" : "Debuff.Shredded";
  }

  // Takes on the longer duration, the greater damage and the faster rate.
  void StackEffect(const DamageOverTime& other);

  int dotDMG = 0;
  float tickRate = 0.5f;
  float tickTimer = 0;
};

using StatusEffectPoisoned = DamageOverTime<DamageType::Toxic>;
using StatusEffectShredded = DamageOverTime<DamageType::Ballistic>;

}  // namespace Game::Objects
