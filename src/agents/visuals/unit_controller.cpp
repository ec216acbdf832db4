/*
 * Gathers an agent's events into a set that derived mirrors empty at their own pace, and fits the
 * model to the body. Repeats of an event before it is consumed count once.
 */
#include "agents/visuals/unit_controller.h"

namespace {

using AgentEvent = Game::Objects::Event;

// Firing is not listed, because it arrives as an action and not as an event.
constexpr std::pair<AgentEvent, GfxEvent> kShownAs[] = {
    {AgentEvent::StoppedMoving, GfxEvent::EnteredRange},
    {AgentEvent::StartedMoving, GfxEvent::LeftRange},
    {AgentEvent::Died, GfxEvent::Died},
    {AgentEvent::TookDamage, GfxEvent::TookDamage},
    {AgentEvent::ReachedTarget, GfxEvent::ReachedTarget},
};

}  // namespace

void UnitController::OnAgentAssigned(Game::Objects::Agent& agent) {
  agent.OnEvent.Subscribe(*this, &UnitController::OnEvent);
  agent.OnAction.Subscribe(*this, &UnitController::OnAction);
  RescaleGraphics(agent);
  MaxHealth = CurrentHealth = agent.HealthTracker.HealthPoints;
  MovementSpeed = agent.Movable.TargetSpeed;
  // Comes last, so that overrides find the scale, health and speed already set.
  OnEnterPlay();
}

void UnitController::OnAgentRemoved(Game::Objects::Agent& agent) {
  agent.OnEvent.Unsubscribe(*this);
  agent.OnAction.Unsubscribe(*this);
  // Leftover events must not play on the next agent that uses this object.
  frameEvents_.clear();
}

void UnitController::OnEvent(AgentEvent evt) {
  for (const auto& [event, shown] : kShownAs) {
    if (event == evt) frameEvents_.insert(shown);
  }
  if (evt == AgentEvent::TookDamage && Agent) CurrentHealth = Agent->HealthTracker.HealthPoints;
}

void UnitController::OnAction(const std::string& actionName) {
  if (actionName == "Fire") frameEvents_.insert(GfxEvent::FiredWeapon);
}

void UnitController::RescaleGraphics(const Game::Objects::Agent& agent) {
  if (ignoreRescaling || !agent.Body.Enabled()) return;

  // Half extents of (1, 2, 1) on a model measuring 2 on each side give a scale of (1, 2, 1).
  const Vec3 scale = 2.0f * agent.Body.Extents() / (useCustomBounds ? customBounds : OriginalSize);
  Scaling =
      agent.Body.BodyShape() == Game::Physics::BodyShape::Box ? scale : Vec3(std::min(scale.x, scale.z));
}
