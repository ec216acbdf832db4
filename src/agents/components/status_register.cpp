/*
 * Holds an agent's status flags and collects events until Update delivers them. An event is
 * pending while its list of concerned agents has an entry, so there is no separate mark for it.
 * SetStatus turns changes of a flag into events, and scripts query both flags and events by
 * symbol.
 */
#include "agents/components/status_register.h"

#include <algorithm>

#include "agents/agent.h"
#include "engine/core/log.h"
#include "script/script_error.h"

namespace Game::Objects {
namespace {

struct FlagEvent {
  StatusFlag flag;
  bool value;
  Event event;
};

// A change without a row is silent, such as IsAlive becoming true.
constexpr FlagEvent kFlagEvents[] = {
    {StatusFlag::IsMoving, true, Event::StartedMoving},
    {StatusFlag::IsMoving, false, Event::StoppedMoving},
    {StatusFlag::IsAtTarget, true, Event::ReachedTarget},
    {StatusFlag::IsAtTarget, false, Event::LostTarget},
    {StatusFlag::IsAlive, false, Event::Died},
};

template <class E>
E MemberNamed(std::string_view wanted, std::string_view kind) {
  for (const auto& [value, name] : kEnumMembers<E>) {
    // Undefined is the answer for a failed lookup, so writing that name out counts as unknown too.
    if (name == wanted && value != E::Undefined) return value;
  }
  Log::Error("Unknown {}: {}", kind, wanted);
  return E::Undefined;
}

}  // namespace

void StatusRegister::SetStatus(StatusFlag flag, bool value) {
  if (IsStatusSet(flag) == value) return;

  // InitStatus comes without the events, which is why they are triggered below.
  InitStatus(flag, value);
  for (const FlagEvent& change : kFlagEvents) {
    if (change.flag == flag && change.value == value) TriggerEvent(change.event, &Parent);
  }
}

AgentSet StatusRegister::GetStatus(StatusFlag flag) const {
  return IsStatusSet(flag) ? AgentSet{Parent} : AgentSet();
}

void StatusRegister::TriggerEvent(Event e, Agent* other) {
  AgentSet& concerned = eventObjects_.at(static_cast<int>(e));
  // An agent is listed once however often the event occurs, so two hits before an update are
  // delivered as one TookDamage. A null agent adds nothing and so cannot make an event pending.
  if (other && std::ranges::count(concerned, other) == 0) concerned.emplace_back(other);
}

void StatusRegister::TriggerEvent(Event e, std::span<Agent* const> others) {
  for (Agent* other : others) TriggerEvent(e, other);
}

void StatusRegister::Update(const AgentEventReceiver& receivers) {
  // Delivery follows the order of the enum, not that of triggering. An event triggered by a
  // subscriber goes out in this pass if it comes later in the enum, else at the next update.
  for (int e = 0; e < kEventCount; ++e) {
    // A subscriber that kills or despawns the agent starts a delivery inside this one, which must not repeat
    // the event that it is handling.
    if (eventObjects_[e].empty() || deliveries_[e] > 0) continue;

    const Zamber::NestingLevel delivery(deliveries_[e]);
    receivers.Raise(static_cast<Event>(e));
    // Cleared only after the subscribers have run, because they look up the agents concerned
    // through GetOthers.
    eventObjects_[e].clear();
  }
}

const AgentSet& StatusRegister::GetOthers(Zamber::Symbol symbol) const {
  // Static, because a reference to it is returned.
  static const AgentSet kNobody;
  return symbol.Matches(0, "Event") || symbol.Matches(0, "event") ? GetEventObjects(symbol.Last()) : kNobody;
}

bool StatusRegister::CheckStatusCondition(Zamber::Symbol symbol) const {
  if (!symbol.Matches(0, "Status") && !symbol.Matches(0, "status")) return false;

  const std::string_view name = symbol.Last();
  const bool holds = name == "Always" || IsStatusSet(NameToFlag(name));
  // Not in second place inverts the result: while IsMoving is set, Status.IsMoving holds and
  // Status.Not.IsMoving does not.
  return holds != symbol.Matches(1, "Not");
}

StatusFlag StatusRegister::NameToFlag(std::string_view name) {
  return MemberNamed<StatusFlag>(name, "status flag");
}

Event StatusRegister::NameToEvent(std::string_view name) { return MemberNamed<Event>(name, "event"); }

void StatusRegister::Reset() {
  selfStatus_ = {};
  // Events that were not yet delivered are dropped, so they cannot reach the subscribers of the
  // next life.
  for (AgentSet& concerned : eventObjects_) concerned.clear();
}

}  // namespace Game::Objects
