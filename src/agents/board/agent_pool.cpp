/*
 * Hands out agents by type and takes them back for reuse. Get initialises an agent and queues it
 * for activation, and Return queues it for removal. RefreshLiveObjects works off both queues: it
 * moves agents into the live lists, or back to the free ones, and tells the listener about each
 * move.
 */
#include "agents/board/agent_pool.h"

#include <algorithm>

#include "agents/board/board.h"
#include "engine/core/log.h"

namespace Game::Objects {
namespace {

Agent& TakeFirst(std::deque<Agent*>& queue) {
  Agent& first = *queue.front();
  queue.pop_front();
  return first;
}

}  // namespace

Agent& AgentPool::Get(Zamber::Symbol type, Board& board, const Zamber::ProcArgs* args,
                      std::shared_ptr<Balance::IBalanceBundle> balance, int waveIndex) {
  if (!balance) balance = board.RootEnv().GetAgentBalance(type);

  std::vector<Agent*>& free = pool_[type];
  if (free.empty()) {
    // A deque that grows at its end leaves its elements where they are, which the lists of
    // pointers rely on. The first agent of a type raises the count to 1 and gets index 0.
    free.push_back(
        &agents_.emplace_back(IncreaseCount(type) - 1, type, board.RootEnv().Tree().FindLocalEnv(type)));
  }
  Agent& agent = *free.back();
  free.pop_back();

  try {
    agent.Init(board, args, std::move(balance), waveIndex);
  } catch (...) {
    // A field that cannot be evaluated must not leave half an agent, and its body, on the board.
    agent.Stop();
    agent.Reset();
    free.push_back(&agent);
    throw;
  }
  AddLiveObject(agent);
  return agent;
}

void AgentPool::Return(Agent& obj) {
  if (pool_.contains(obj.TypeName())) {
    RemoveLiveObject(obj);
  } else {
    Log::Error("ObjectPool.Return: No pool for type {}", obj.TypeName());
  }
}

void AgentPool::RefreshLiveObjects() {
  // Activations go first: an agent spawned and returned between two refreshes must be live by the
  // time its return comes up, or Deactivate would ignore it.
  while (!addQueue_.empty()) {
    Agent& agent = TakeFirst(addQueue_);
    liveObjects_[agent.TypeName()].push_back(&agent);
    listener_.OnAgentActivated(agent);
  }
  while (!removeQueue_.empty()) Deactivate(TakeFirst(removeQueue_));
}

void AgentPool::Deactivate(Agent& agent) {
  // Freeing an agent that is not live would let the pool hand it out twice.
  const auto* live = liveObjects_.Find(agent.TypeName());
  if (!live || std::ranges::count(*live, &agent) == 0) return;

  // Before Reset, which wipes the wave index that the board reads in this call.
  listener_.OnAgentDeactivated(agent);
  std::erase(liveObjects_[agent.TypeName()], &agent);
  agent.Reset();
  pool_[agent.TypeName()].push_back(&agent);
}

std::vector<Agent*> AgentPool::LiveObjects() {
  RefreshLiveObjects();
  std::vector<Agent*> agents;
  for (const auto& [type, live] : liveObjects_) agents.insert(agents.end(), live.rbegin(), live.rend());
  return agents;
}

std::vector<Agent*> AgentPool::GetObjectsOfType(Zamber::Symbol type) {
  RefreshLiveObjects();
  return liveObjects_[type];
}

int AgentPool::GetLiveObjectCount() const {
  int count = 0;
  for (const auto& [type, live] : liveObjects_) count += std::ssize(live);
  return count;
}

void AgentPool::Clear() {
  objectCounts_.clear();
  pool_.clear();
  liveObjects_.Clear();
}

}  // namespace Game::Objects
