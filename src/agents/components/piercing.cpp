#include "agents/components/piercing.h"

#include "agents/agent.h"
#include "foundation/text/rounding.h"

namespace Game::Objects {
namespace {

const Zamber::Symbol kIsDepleted = "IsDepleted";

}  // namespace

void Piercing::ConsumePierce(const Agent& other) {
  // A script may allow Infinity pierces, which is the largest int.
  piercCounter = TruncateToInt((other.HealthTracker.AntiPierce ? piercAmount : piercCounter) + 1.0);
}

std::optional<Zamber::Value> Piercing::ReadField(Zamber::FieldPath path) const {
  return path.front() == kIsDepleted ? Zamber::Value(isDepleted()).Read(path.subspan(1)) : std::nullopt;
}

}  // namespace Game::Objects
