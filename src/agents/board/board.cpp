/*
 * Sets up the arena and runs the agents on it. Spawn takes an agent from the pool, whose next
 * refresh calls OnAgentActivated, where enemies join their wave's list and the agent starts.
 * Despawn stops it at once but leaves it on the board until Update finds its delay over and
 * returns it. The queries search the wave lists and skip inactive agents, so a stopped enemy may
 * still be listed.
 */
#include "agents/board/board.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "agents/physics/physics_engine.h"

namespace Game {
namespace {

using Objects::Agent;

constexpr float kShotRangeOverLane = 1.2f;

const Zamber::Symbol kHasEnemies = "HasEnemies";

struct ShotRange {
  float distance = 100;
};

}  // namespace

// The player is created with a reference to the board, so setup is a second step after
// construction. If it throws, the destructor runs, perhaps without a floor.
std::unique_ptr<Board> Board::Create(const SessionParams& boardParams, Game::Stage& stage,
                                     IBoardListener& boardListener,
                                     std::shared_ptr<Zamber::RootEnv> rootEnv) {
  std::unique_ptr<Board> board(new Board(boardListener, std::move(rootEnv)));
  board->Setup(boardParams, stage);
  return board;
}

Board::~Board() {
  if (Floor && Floor->IsInStore()) Physics::PhysicsEngine::Instance().Delete(*Floor);
}

float Board::MaxProjectileRange() { return WorldState<ShotRange>().distance; }

void Board::Setup(const SessionParams& sessionParams, Game::Stage& currentStage) {
  Stage = currentStage;
  LivingEnemiesByWave.resize(currentStage.WaveCount);
  for (int wave = 0; wave < currentStage.WaveCount; ++wave) {
    LivingEnemiesByWave[wave].reserve(currentStage.EnemyCountByWave.at(wave));
  }

  const Bounds wall{sessionParams.PlayerData.Position, sessionParams.PlayerData.WallSize * 0.5f};
  SpawnLine = sessionParams.SpawnLine;
  // With the spawn line at z 20 and the wall at 0, the lane is -20: enemies walk towards negative
  // z, and shots fly 24.
  const float lane = wall.center.z - SpawnLine.Start.z;
  EnemyWalkDirection = {0, 0, glm::sign(lane)};
  WorldState<ShotRange>().distance = std::abs(lane) * kShotRangeOverLane;

  MaskEnemyDefault = Physics::PhysicsEngine::Instance().GetLayer("enemy-default");
  MaskEnemyFlying = Physics::PhysicsEngine::Instance().GetLayer("enemy-flying");
  // Before the player, whose wall is an agent: agents measure their height against this floor.
  MakeFloor(wall);
  Player = Game::Player::PlayerLogic::Create(*this, sessionParams.PlayerData);
}

// Under the wall and the spawn line, with its top at the lowest point of the two.
void Board::MakeFloor(const Bounds& wall) {
  const Vec3 min = Min(wall.min(), Min(SpawnLine.Start, SpawnLine.End()));
  const Vec3 max = Max(wall.max(), Max(SpawnLine.Start, SpawnLine.End()));
  BoardSize = {max.x - min.x + 2 * BoardSideMargins, FloorThickness, max.z - min.z + 2 * BoardSideMargins};
  // With the lowest point at y 0 and a thickness of 10, the centre lies at -5 and the top at 0.
  // The margins widen x and z alone, so a width of 10 becomes 30.
  BoardCenter = {(min.x + max.x) / 2, min.y - FloorThickness / 2, (min.z + max.z) / 2};

  Floor = Physics::PhysicsEngine::Instance().Create<Physics::Box>();
  Floor->SetPosition(BoardCenter);
  Floor->SetExtents(BoardSize * 0.5f);
  Floor->SetStiffness(1);
}

Player::PlayerLogic& Board::Start() {
  Player->Start();
  return *Player;
}

void Board::Update(float delta) {
  if (IsPaused) return;

  // Stands still during a pause, and the despawn delays with it.
  ElapsedSeconds += delta;
  for (Agent* agent : objectPool_.LiveObjects()) agent->Update(delta);

  // Backwards, so that erasing skips no entry. Return merely queues the agent; the pool's next
  // refresh takes it off the board.
  for (auto i = std::ssize(delayedDespawns_) - 1; i >= 0; --i) {
    if (delayedDespawns_[i].dueTime > ElapsedSeconds) continue;
    objectPool_.Return(*delayedDespawns_[i].agent);
    delayedDespawns_.erase(delayedDespawns_.begin() + i);
  }
}

void Board::Stop() {
  for (const DelayedDespawn& despawn : std::exchange(delayedDespawns_, {}))
    objectPool_.Return(*despawn.agent);
  for (Agent* agent : objectPool_.LiveObjects()) {
    agent->Stop();
    objectPool_.Return(*agent);
  }
}

Agent& Board::Spawn(Zamber::Symbol name, Vec3 position, const Zamber::ProcArgs* args,
                    std::shared_ptr<Balance::IBalanceBundle> bundle, int waveIndex) {
  // The signed size lets kNoWave through, since -1 is below it; compared with an unsigned size, -1
  // would become a huge number and throw. Checked before Get, so that a bad index takes no agent
  // from the pool.
  if (waveIndex >= std::ssize(LivingEnemiesByWave)) {
    throw std::out_of_range(fmt::format("The stage has no wave {} to spawn {} in.", waveIndex, name));
  }
  Agent& agent = objectPool_.Get(name, *this, args, std::move(bundle), waveIndex);
  agent.SetPosition(position);
  return agent;
}

void Board::Despawn(Agent& agent, float delay) {
  if (agent.IsStopped() || std::ranges::count(delayedDespawns_, &agent, &DelayedDespawn::agent) > 0) return;

  // An enemy that is still waiting for its activation has not been counted in.
  if (agent.WaveIndex >= 0 && std::ranges::count(LivingEnemiesByWave[agent.WaveIndex], &agent) > 0) {
    // The wave's list keeps the agent until it is deactivated, so this counter can be lower than
    // the lists are long.
    --NumberOfEnemiesInPlay;
  }
  // Listed first, since stopping calls the agent's subscribers, which may despawn it too.
  delayedDespawns_.push_back({ElapsedSeconds + delay, &agent});
  agent.Stop();
}

// An agent that was despawned before it got here is announced like any other, but never enters play.
void Board::OnAgentActivated(Agent& agent) {
  if (agent.WaveIndex >= 0 && !agent.IsStopped()) {
    LivingEnemiesByWave[agent.WaveIndex].push_back(&agent);
    ++NumberOfEnemiesInPlay;
  }
  if (listener_) listener_->OnAgentSpawned(agent);
  // Asked again, because the listener may just have despawned the agent.
  if (!agent.IsStopped()) agent.Start();
}

void Board::OnAgentDeactivated(Agent& agent) {
  if (listener_) listener_->OnAgentDespawned(agent);
  if (agent.WaveIndex < 0) return;

  // An enemy despawned before its activation was never listed, so nothing is erased, yet it is
  // registered as a kill like the others.
  std::erase(LivingEnemiesByWave[agent.WaveIndex], &agent);
  if (Stage) Stage->RegisterKills(1);
}

Agent* Board::FindClosest(Vec3 pos, std::span<Agent* const> agents) {
  Agent* closest = nullptr;
  float best = std::numeric_limits<float>::max();
  for (Agent* agent : agents) {
    if (!agent->IsActive()) continue;
    if (const float distance = SqrLength(agent->Position() - pos); distance < best) {
      best = distance;
      closest = agent;
    }
  }
  return closest;
}

// An earlier wave wins even when a later one is nearer: an enemy of wave 1 at distance 9 comes
// before one of wave 2 at distance 2. A negative spawning index starts the search at wave 0.
Agent* Board::FindClosestEnemy(Vec3 pos) const {
  for (int wave = std::max(0, Stage->SpawningWaveIndex); wave < std::ssize(LivingEnemiesByWave); ++wave) {
    if (Agent* closest = FindClosest(pos, LivingEnemiesByWave[wave])) return closest;
  }
  return nullptr;
}

Agent* Board::FindClosestEnemyInRange(Vec3 origin, float range) const {
  Agent* closest = nullptr;
  // Squared, like the distances: a range of 5 starts at 25, an enemy at 4 lowers it to 16, and one
  // at 4.5 in a later wave loses with 20.25.
  float best = range * range;
  for (const auto& wave : LivingEnemiesByWave) {
    Agent* candidate = FindClosest(origin, wave);
    if (candidate && SqrLength(candidate->Position() - origin) < best) {
      best = SqrLength(candidate->Position() - origin);
      closest = candidate;
    }
  }
  return closest;
}

Agent* Board::FindRandomEnemyInRange(Vec3 origin, float range) const {
  const std::vector<Agent*> enemies = FindAllEnemyInRange(origin, range);
  return enemies.empty() ? nullptr : enemies[Random::Range(0, static_cast<int>(enemies.size()))];
}

std::vector<Agent*> Board::FindAllEnemyInRange(Vec3 origin, float range) const {
  std::vector<Agent*> enemies;
  for (Agent* enemy : std::views::join(LivingEnemiesByWave)) {
    if (enemy->IsActive() && SqrLength(enemy->Position() - origin) < range * range) enemies.push_back(enemy);
  }
  return enemies;
}

std::optional<Zamber::Value> Board::ReadField(Zamber::FieldPath path) const {
  if (path.front() != kHasEnemies) return std::nullopt;
  // The counter and not the lists, which still hold enemies that have been despawned.
  return NumberOfEnemiesInPlay > 0;
}

}  // namespace Game
