// The arena of the scripted simulation: it spawns, updates and despawns agents, and answers who is where.
#pragma once

#include <memory>
#include <span>
#include <vector>

#include "agents/board/agent_pool.h"
#include "agents/player/player_logic.h"
#include "battle/session/session_params.h"
#include "battle/session/stage.h"
#include "script/env/root_env.h"

namespace Game {

// Held by Ref, so it must also be Tracked.
class IBoardListener {
 public:
  virtual ~IBoardListener() = default;

  // Just before the agent starts.
  virtual void OnAgentSpawned(Objects::Agent& agent) = 0;
  virtual void OnAgentDespawned(Objects::Agent& agent) = 0;
};

// The host spawns the waves' enemies and steps the physics engine; the board does neither.
class Board final : public Zamber::LiveObject, private Objects::IAgentPoolListener {
 public:
  using Agent = Objects::Agent;

  static constexpr float FloorThickness = 10;
  static constexpr float BoardSideMargins = 10;
  // How long a dead or spent agent stays, stopped, so that its mirror can show the end.
  static constexpr float kDespawnDelay = 0.1f;

  // `rootEnv` holds the loaded tables and scripts. The wall is spawned at once.
  static std::unique_ptr<Board> Create(const SessionParams& boardParams, Game::Stage& stage,
                                       IBoardListener& boardListener,
                                       std::shared_ptr<Zamber::RootEnv> rootEnv);
  ~Board() override;

  // How far shots fly: a little over the length of the lane of the board that was set up last.
  static float MaxProjectileRange();

  // Gives the player the starting weapon.
  Game::Player::PlayerLogic& Start();
  void SetPaused(bool paused) { IsPaused = paused; }
  // Activates the agents spawned since the last update, runs every live one, and returns those whose time is
  // up.
  void Update(float delta);
  // Stops every agent. It is the last thing to do with a board.
  void Stop();

  // The agent is inactive, and found by no query, until the next update. One with a wave index is an enemy.
  Agent& Spawn(Zamber::Symbol name, Vec3 position, const Zamber::ProcArgs* args = nullptr,
               std::shared_ptr<Balance::IBalanceBundle> bundle = nullptr, int waveIndex = Agent::kNoWave);
  Agent& Spawn(Zamber::Symbol name, Vec3 position, std::shared_ptr<Balance::IBalanceBundle> balance) {
    return Spawn(name, position, nullptr, std::move(balance));
  }
  Agent& Spawn(Zamber::Symbol name, Vec3 position, int waveIndex) {
    return Spawn(name, position, nullptr, nullptr, waveIndex);
  }
  // Stops the agent now, and takes it off the board after the delay. Only the first call of a life counts.
  void Despawn(Agent& agent, float delay);

  // The queries see active agents only, and an enemy exactly at the range is outside it.
  static Agent* FindClosest(Vec3 pos, std::span<Agent* const> agents);
  // Of the earliest wave that has one, from the stage's spawning wave on.
  Agent* FindClosestEnemy(Vec3 pos) const;
  Agent* FindClosestEnemyInRange(Vec3 origin, float range) const;
  Agent* FindRandomEnemyInRange(Vec3 origin, float range) const;
  std::vector<Agent*> FindAllEnemyInRange(Vec3 origin, float range) const;

  // Axis by axis.
  static Vec3 Min(Vec3 a, Vec3 b) { return glm::min(a, b); }
  static Vec3 Max(Vec3 a, Vec3 b) { return glm::max(a, b); }

  Zamber::RootEnv& RootEnv() const { return *rootEnv_; }
  Agent* PlayerAgent() const { return Player ? Player->Agent.get() : nullptr; }
  int AgentCount() const { return objectPool_.GetLiveObjectCount(); }
  int MaskAllEnemies() const { return MaskEnemyDefault | MaskEnemyFlying; }
  Bounds WorldBounds() const { return {BoardCenter, BoardSize * 0.5f}; }

  std::string ToString() const override { return "Board"; }
  std::optional<Zamber::Value> ReadField(Zamber::FieldPath path) const override;

  // The numbers of the layers "enemy-default" and "enemy-flying", or 0 where one did not exist at setup.
  int MaskEnemyDefault = 0;
  int MaskEnemyFlying = 0;
  // Of the floor box.
  Vec3 BoardCenter;
  Vec3 BoardSize;
  Vec3 EnemyWalkDirection{0, 0, 1};
  Game::SpawnLine SpawnLine;
  Game::SpawnLine PlayerAttackSpawnLine{{-4, 0.5f, 3.5f}, {4, 0.5f, 3.5f}};
  std::shared_ptr<Physics::Box> Floor;
  std::unique_ptr<Game::Player::PlayerLogic> Player;
  Ref<Game::Stage> Stage;
  std::vector<std::vector<Agent*>> LivingEnemiesByWave;
  // Those that have been activated and not yet despawned.
  int NumberOfEnemiesInPlay = 0;
  float ElapsedSeconds = 0;
  bool IsPaused = false;

 private:
  struct DelayedDespawn {
    float dueTime;
    Agent* agent;
  };

  Board(IBoardListener& boardListener, std::shared_ptr<Zamber::RootEnv> rootEnv)
      : listener_(&boardListener), rootEnv_(std::move(rootEnv)) {}

  void Setup(const SessionParams& sessionParams, Game::Stage& currentStage);
  void MakeFloor(const Bounds& wall);

  void OnAgentActivated(Agent& agent) override;
  void OnAgentDeactivated(Agent& agent) override;

  Ref<IBoardListener> listener_;
  std::shared_ptr<Zamber::RootEnv> rootEnv_;
  Objects::AgentPool objectPool_{*this};
  std::vector<DelayedDespawn> delayedDespawns_;
};

}  // namespace Game
