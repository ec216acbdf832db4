// An agent's status flags, and the events that are waiting to be delivered to its subscribers.
#pragma once

#include <array>
#include <span>
#include <string_view>
#include <vector>

#include "agents/components/component.h"
#include "engine/core/event.h"

namespace Game::Objects {

enum class StatusFlag { Undefined, IsMoving, IsAtTarget, IsAlive, EnumRangeEnd };
ENUM_NAMES(StatusFlag, Undefined, IsMoving, IsAtTarget, IsAlive);

// In the order of delivery.
enum class Event {
  Undefined,
  Collision,
  StoppedMoving,
  StartedMoving,
  ReachedTarget,
  LostTarget,
  Died,
  TookDamage,
  Spawned,
  EnumRangeEnd
};
ENUM_NAMES(Event, Undefined, Collision, StoppedMoving, StartedMoving, ReachedTarget, LostTarget, Died,
           TookDamage, Spawned);

using AgentEventReceiver = Engine::Event<Event>;
// Each agent once, in the order they came.
using AgentSet = std::vector<Ref<Agent>>;

// On in every life, with or without a section.
class StatusRegister final : public Component {
 public:
  explicit StatusRegister(Agent& parent) : Component(parent, ComponentType::StatusRegister) {}

  bool IsStatusSet(StatusFlag flag) const { return selfStatus_.at(static_cast<int>(flag)); }
  // Without an event.
  void InitStatus(StatusFlag flag, bool value) { selfStatus_.at(static_cast<int>(flag)) = value; }
  // A change of the flag queues the event that goes with it.
  void SetStatus(StatusFlag flag, bool value = true);
  void ClearStatus(StatusFlag flag) { SetStatus(flag, false); }
  void ClearStatus(std::string_view flagName) { ClearStatus(NameToFlag(flagName)); }
  // The agent itself when the flag is set, otherwise nobody.
  AgentSet GetStatus(StatusFlag flag) const;

  // An event is pending as long as it concerns someone; none is ignored.
  void TriggerEvent(Event e, Agent* other);
  void TriggerEvent(Event e, std::span<Agent* const> others);
  const AgentSet& GetEventObjects(Event e) const { return eventObjects_.at(static_cast<int>(e)); }
  const AgentSet& GetEventObjects(std::string_view name) const { return GetEventObjects(NameToEvent(name)); }

  // Raises each pending event once, however many agents it concerns, and then forgets it.
  void Update(const AgentEventReceiver& receivers);

  // What a script's `when Event.X` and `when Status.X` ask.
  const AgentSet& GetOthers(Zamber::Symbol symbol) const;
  bool CheckStatusCondition(Zamber::Symbol symbol) const;

  static std::string FlagToName(StatusFlag flag) { return EnumName(flag); }
  // Both log an error and give Undefined for any other name.
  static StatusFlag NameToFlag(std::string_view name);
  static Event NameToEvent(std::string_view name);

  void Reset() override;

 protected:
  void Init(const Zamber::ValueReader&) override { Reset(); }

 private:
  static constexpr int kEventCount = static_cast<int>(Event::EnumRangeEnd);

  std::array<bool, static_cast<int>(StatusFlag::EnumRangeEnd)> selfStatus_{};
  std::array<AgentSet, kEventCount> eventObjects_;
  std::array<int, kEventCount> deliveries_{};  // under way
};

}  // namespace Game::Objects
