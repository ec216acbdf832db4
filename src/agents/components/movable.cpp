/*
 * Turns the output of a steering rule into a velocity for the agent's body. Update first lets the
 * steering look at the target, then reads its throttle, direction and arrival from it. The
 * resulting speed and arrival go into the status flags, whose changes raise events.
 */
#include "agents/components/movable.h"

#include "agents/agent.h"

namespace Game::Objects {
namespace {

constexpr float kStandingSpeed = 0.1f;

}  // namespace

void Movable::Init(const Zamber::ValueReader& reader) {
  Steering = reader.GetObject<MoveControl>("Steering");
  Targeting = reader.GetObject<Target>("Targeting");
  TargetSpeed = reader.GetFloat("Speed");
}

void Movable::Start() {
  // The target starts first because the steering is handed it. It starts even without steering, as
  // TargetPosition reads it too.
  if (Targeting) Targeting->Start(Parent);
  if (CanMove()) Steering->Start(Parent, *Targeting);
  Parent.StatusRegister.InitStatus(StatusFlag::IsMoving, false);
  Parent.StatusRegister.InitStatus(StatusFlag::IsAtTarget, false);
  CurrentSpeed = 0;
}

void Movable::Update() {
  if (!CanMove()) return;

  Steering->Update(*Targeting);
  if (ActiveKnockbacks > 0) {
    // The body's velocity is left untouched here, so the agent does not count as moving during a
    // knockback.
    CurrentSpeed = 0;
  } else {
    const float wanted = TargetSpeed * Steering->Throttle;
    // The slow is a cap, not a factor on the throttle: with a TargetSpeed of 4, a throttle of 0.5
    // and a slow of 0.6, the speed is min(2, 2.4) = 2.
    CurrentSpeed = wanted < 0 ? 0 : std::min(wanted, TargetSpeed * Parent.GetStatusEffectSlow());
    Parent.Body.SetTargetVelocity(Steering->Direction * CurrentSpeed);
    ActiveKnockbacks = 0;
  }
  Parent.StatusRegister.SetStatus(StatusFlag::IsAtTarget, Steering->IsTargetReached);
  Parent.StatusRegister.SetStatus(StatusFlag::IsMoving, CurrentSpeed > kStandingSpeed);
}

void Movable::Stop() {
  CurrentSpeed = 0;
  Parent.StatusRegister.ClearStatus(StatusFlag::IsAtTarget);
  Parent.StatusRegister.ClearStatus(StatusFlag::IsMoving);
}

void Movable::Reset() {
  if (Steering) Steering->Reset();
  if (Targeting) Targeting->Reset();
}

Vec3 Movable::TargetPosition() const { return Targeting ? Targeting->GetPosition() : Parent.Position(); }

float Movable::GetDistanceToTarget() const { return Distance(Parent.Position(), TargetPosition()); }

bool Movable::CanMove() const { return Steering && Targeting && Parent.Body.Enabled(); }

}  // namespace Game::Objects
