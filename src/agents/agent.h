// One pooled object of the scripted simulation: an enemy, a weapon, a shot, the wall. What it does comes from
// its type's definition, through a fixed set of components.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "agents/components/action_map.h"
#include "agents/components/attack_targeting.h"
#include "agents/components/health_tracker.h"
#include "agents/components/movable.h"
#include "agents/components/physics_body.h"
#include "agents/components/piercing.h"
#include "agents/components/status_register.h"
#include "agents/components/timer.h"
#include "agents/effects/effect.h"
#include "script/env/object_env.h"

namespace Game::Objects {

// A life is Init, Start, any number of updates, Stop and Reset; the pool then hands the agent out again.
class Agent final : public Zamber::IScriptAgent {
 public:
  static constexpr int MaxComponents = static_cast<int>(ComponentType::EnumRangeEnd);
  static constexpr int kNoWave = -1;
  // The section of a definition that holds the settings of each slot: the name of the slot's type.
  static constexpr std::array<std::string_view, MaxComponents> ComponentNames = [] {
    std::array<std::string_view, MaxComponents> names;
    for (const auto& [type, name] : kEnumMembers<ComponentType>) names.at(static_cast<int>(type)) = name;
    return names;
  }();

  // `env` is the type's definition, or none.
  Agent(int poolIndex, Zamber::Symbol typeName, Zamber::EnvTree* env)
      : PoolIndex(poolIndex), Env(env, this), typeName_(typeName) {}

  // Turns on the components whose sections exist, and queues the event Spawned. `args` may be none.
  void Init(Game::Board& board, const Zamber::ProcArgs* args,
            std::shared_ptr<Balance::IBalanceBundle> balance, int waveIndex);
  void Start();
  void Update(float delta);
  // Delivers the pending events, releases the status effects and turns everything off. The position stays.
  void Stop();
  // Also drops the subscribers.
  void Reset();
  void OnReturnedToPool() { Reset(); }

  // From Start to Stop.
  bool IsActive() const { return isActive_; }
  // From Stop to the next Init.
  bool IsStopped() const { return !StatusRegister.Enabled(); }
  // Delivers the pending events now.
  void TickStatusRegister();

  Vec3 Position() const { return Body.Enabled() ? Body.Position() : bodyLessPosition_; }
  Vec3 GetPosition() const { return Position(); }
  void SetPosition(Vec3 position);
  // As the body gives them; without one, both are the height above the floor.
  float GetProportionalFloorDistance() const;
  float GetFloorDistance() const;

  // A status effect stays on the agent: this very object, not a copy.
  void ApplyEffect(const std::shared_ptr<IEffect>& effect);
  void ClearStatusEffects();
  // The share of its speed that the agent has left.
  float GetStatusEffectSlow() const;
  bool GetStatusEffecFreeze() const;
  // Newest first, each once.
  std::vector<std::string> GetStatusEffecVFXList() const;

  // The oldest effect of that class, or none.
  template <class T>
  T* GetActiveStatus() const {
    for (const auto& effect : statusEffects_) {
      if (T* match = dynamic_cast<T*>(effect.get())) return match;
    }
    return nullptr;
  }
  template <class T>
  bool HaveActiveStatus() const {
    return GetActiveStatus<T>() != nullptr;
  }

  Zamber::Symbol TypeName() const override { return typeName_; }
  const std::shared_ptr<Balance::IBalanceBundle>& balance() const override { return balance_; }
  // Walker007
  std::string ToString() const override;
  std::optional<Zamber::Value> ReadField(Zamber::FieldPath path) const override;
  LiveObject* GetPart(Part part) override;
  std::vector<Ref<IScriptAgent>> GetOthers(Zamber::Symbol id) const override;
  bool CheckStatusCondition(Zamber::Symbol id) const override {
    return StatusRegister.CheckStatusCondition(id);
  }

  // Counts the agents of its type, and stays through every life.
  const int PoolIndex;
  int WaveIndex = kNoWave;
  Ref<Game::Board> Board;
  Zamber::ObjectEnv Env;

  Objects::StatusRegister StatusRegister{*this};
  Objects::HealthTracker HealthTracker{*this};
  Objects::Movable Movable{*this};
  PhysicsBody Body{*this};
  Objects::ActionMap ActionMap{*this};
  AttackTargeting Targeting{*this};
  Objects::Timer Timer{*this};
  Objects::Piercing Piercing{*this};

  AgentEventReceiver OnEvent;
  AgentActionListener OnAction;

 private:
  void TickStatusEffects(float delta);

  const std::array<Component*, MaxComponents> components_{
      &StatusRegister, &HealthTracker, &Movable, &Body, &ActionMap, &Targeting, &Timer, &Piercing};
  Zamber::Symbol typeName_;
  std::shared_ptr<Balance::IBalanceBundle> balance_;
  std::vector<std::shared_ptr<IStatusEffect>> statusEffects_;  // oldest first
  Vec3 bodyLessPosition_;
  bool isActive_ = false;
};

}  // namespace Game::Objects
