/*
 * Keeps the hit points and ties them to the IsAlive flag. Death runs in a fixed order: the flag is
 * cleared, the events are delivered, and only then is the despawn requested.
 */
#include "agents/components/health_tracker.h"

#include "agents/board/board.h"
#include "foundation/text/rounding.h"

namespace Game::Objects {

void HealthTracker::Init(const Zamber::ValueReader& reader) {
  HealthPoints = reader.GetInt("Amount");
  AntiPierce = reader.GetBool("AntiPierce", false);
}

void HealthTracker::Start() { Parent.StatusRegister.InitStatus(StatusFlag::IsAlive, !IsDead()); }

void HealthTracker::Stop() { Parent.StatusRegister.ClearStatus(StatusFlag::IsAlive); }

void HealthTracker::TakeDamage(DamageType, int amount) {
  if (IsDead()) return;

  // Worked out as a double, since the int subtraction could overflow.
  HealthPoints = TruncateToInt(static_cast<double>(HealthPoints) - amount);
  Parent.StatusRegister.TriggerEvent(Event::TookDamage, &Parent);
  if (!IsDead()) return;

  // The despawn stops the agent at once, so its subscribers must hear of the death now.
  Parent.StatusRegister.ClearStatus(StatusFlag::IsAlive);
  Parent.TickStatusRegister();
  // With 10 points and 25 damage, subscribers to the death still see -15. Being dead already, the
  // agent ignores damage they deal it.
  HealthPoints = 0;
  Parent.Board->Despawn(Parent, Board::kDespawnDelay);
}

void HealthTracker::Heal(int amount) {
  HealthPoints = TruncateToInt(static_cast<double>(HealthPoints) + amount);
}

}  // namespace Game::Objects
