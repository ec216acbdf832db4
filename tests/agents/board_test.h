// The fixture of most agent tests: a board of two waves on a lane 20 long, running a script of the test's
// own.
#pragma once

#include "agents/board/board_procedures.h"
#include "script/script_test.h"

namespace Game {

class BoardTest : public WorldTest, public Tracked, public IBoardListener, public Balance::IBalanceProvider {
 protected:
  using Agent = Objects::Agent;

  // Every script gets Enemy.Dummy, which only has 100 health points, and Enemy.Runner, which also runs to the
  // wall at 4 units a second. The only rule is for the card Weapon.Gun.Base, unless the test has written
  // others.
  void Begin(std::string_view script = "");
  // So many updates, of a quarter of a second each unless said otherwise.
  void Update(int count = 1, float delta = 0.25f);
  // With the physics.
  void Play(float seconds);

  // Of the first wave, and active.
  Agent& SpawnEnemy(Zamber::Symbol type = "Enemy.Dummy", Vec3 position = {0, 0.5f, -10});
  // Evaluates a call as the agent would.
  static Zamber::Value Run(Agent& agent, std::string_view call) {
    return Zamber::VM::Eval(Zamber::ParseValue(call), agent.Env);
  }
  // Adds the agent's events to `heard`.
  void Listen(Agent& agent);
  std::vector<std::string> TakeHeard() { return std::exchange(heard, {}); }

  void OnAgentSpawned(Agent& agent) override { comings.push_back("+" + agent.ToString()); }
  void OnAgentDespawned(Agent& agent) override { comings.push_back("-" + agent.ToString()); }

  std::string ProviderName() const override { return "BoardTest"; }
  std::vector<Zamber::Symbol> AvailableTypes() const override { return {"Weapon.Gun", "Weapon.Bow"}; }
  std::optional<Balance::BalanceBundle> TryGetBalance(Zamber::Symbol type) const override {
    return Balance::BalanceBundle(type);
  }

  std::string rules = "Weapon,Condition\nGun.Base,\n";
  std::string modifiers = "Name,Damage\n";
  std::shared_ptr<Zamber::RootEnv> root = std::make_shared<Zamber::RootEnv>();
  Stage stage;
  std::unique_ptr<Board> board;
  std::vector<std::string> comings;
  std::vector<std::string> heard;
};

}  // namespace Game
