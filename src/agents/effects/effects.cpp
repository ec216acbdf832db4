#include "agents/effects/effects.h"

#include "agents/board/board.h"

namespace Game::Objects {

void Damage::Setup(const Zamber::ProcArgs& args, Board&) {
  Amount = args.GetInt("Amount");
  Type = args.GetEnum<DamageType>("Type");
}

// A plain hit leaves an agent without health alone; area damage and poisons still count against it.
void Damage::Apply(Agent& target) {
  if (target.HealthTracker.Enabled()) target.HealthTracker.TakeDamage(Type, Amount);
}

void Knockback::Setup(const Zamber::ProcArgs& args, Board& board) {
  TimedEffect::Setup(args, board);
  Force = args.GetFloat("Force");
  playerPos = board.Player->Position();
}

void Knockback::Apply(Agent& target) {
  if (!target.IsActive() || !target.Body.Enabled()) return;

  target.Body.SetTargetVelocity({0, 0, target.Position().z >= playerPos.z ? Force : -Force});
  ++target.Movable.ActiveKnockbacks;
  ++holds_;
}

void Knockback::Remove(Agent& target) {
  if (holds_ == 0) return;

  --target.Movable.ActiveKnockbacks;
  --holds_;
}

void StatusEffectSlow::Setup(const Zamber::ProcArgs& args, Board& board) {
  TimedEffect::Setup(args, board);
  effect = args.GetFloat("Effect");
}

template <DamageType kType>
void DamageOverTime<kType>::Setup(const Zamber::ProcArgs& args, Board& board) {
  DamageOverTime::TimedEffect::Setup(args, board);
  dotDMG = args.GetInt("DotDMG");
  tickRate = args.GetFloat("TickRate", tickRate);
}

template <DamageType kType>
void DamageOverTime<kType>::Apply(Agent& target) {
  auto* older = target.GetActiveStatus<DamageOverTime>();
  if (!older || !target.IsActive()) return;

  older->StackEffect(*this);
  this->duration = 0;
}

template <DamageType kType>
void DamageOverTime<kType>::StackEffect(const DamageOverTime& other) {
  this->duration = std::max(this->duration, other.duration);
  dotDMG = std::max(dotDMG, other.dotDMG);
  tickRate = std::min(tickRate, other.tickRate);
}

template <DamageType kType>
void DamageOverTime<kType>::Tick(Agent& target, float delta) {
  if (this->IsCompleted()) return;

  this->duration -= delta;
  tickTimer += delta;
  if (tickTimer > tickRate) {
    tickTimer -= tickRate;
    target.HealthTracker.TakeDamage(kType, dotDMG);
  }
}

template class DamageOverTime<DamageType::Toxic>;
template class DamageOverTime<DamageType::Ballistic>;

}  // namespace Game::Objects
