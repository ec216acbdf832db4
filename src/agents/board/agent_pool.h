// The agents of one board: made once for each type, then reused.
#pragma once

#include <deque>
#include <memory>
#include <unordered_map>
#include <vector>

#include "agents/agent.h"

namespace Game::Objects {

class IAgentPoolListener {
 public:
  virtual ~IAgentPoolListener() = default;

  virtual void OnAgentActivated(Agent& agent) = 0;
  // Before the agent is reset.
  virtual void OnAgentDeactivated(Agent& agent) = 0;
};

// Activations and returns wait for the next refresh, so agents can spawn and despawn others while the live
// ones are being walked. Every agent lasts as long as the pool.
class AgentPool {
 public:
  // The listener must outlive the pool.
  explicit AgentPool(IAgentPoolListener& poolListener) : listener_(poolListener) {}

  // The agent that was returned last, or a new one: initialised, and waiting for its activation. Without a
  // `balance` it gets its type's own.
  Agent& Get(Zamber::Symbol type, Board& board, const Zamber::ProcArgs* args,
             std::shared_ptr<Balance::IBalanceBundle> balance, int waveIndex);
  void Return(Agent& obj);

  // Applies the waiting activations, and then the waiting returns.
  void RefreshLiveObjects();
  // Both refresh first. Types come in the order they first went live, and within one, the newest agent first.
  std::vector<Agent*> LiveObjects();
  // Oldest first.
  std::vector<Agent*> GetObjectsOfType(Zamber::Symbol type);
  // As of the last refresh.
  int GetLiveObjectCount() const;

  // Forgets the free and the live agents, and numbers each type from 0 again.
  void Clear();

 private:
  int IncreaseCount(Zamber::Symbol type) { return ++objectCounts_[type]; }
  void AddLiveObject(Agent& agent) { addQueue_.push_back(&agent); }
  void RemoveLiveObject(Agent& agent) { removeQueue_.push_back(&agent); }
  void Deactivate(Agent& agent);

  IAgentPoolListener& listener_;
  std::deque<Agent> agents_;
  std::unordered_map<Zamber::Symbol, int> objectCounts_;
  std::unordered_map<Zamber::Symbol, std::vector<Agent*>> pool_;
  OrderedMap<Zamber::Symbol, std::vector<Agent*>> liveObjects_;
  std::deque<Agent*> addQueue_;
  std::deque<Agent*> removeQueue_;
};

}  // namespace Game::Objects
