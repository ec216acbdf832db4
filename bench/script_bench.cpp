// What it costs to evaluate one typical clause of an agent.
#include <benchmark/benchmark.h>

#include "engine/core/world.h"
#include "script/env/root_env.h"
#include "script/parsing/parser.h"
#include "tests/script/stub_agent.h"

namespace {

using namespace Game;
using namespace Game::Zamber;

struct Note final : IProc {
  Value Invoke(const ProcArgs& args) override {
    sum += args[0].As<float>().value_or(0);
    return {};
  }

  double sum = 0;
};

void ScriptClause(benchmark::State& state) {
  World world;
  RootEnv root;
  const auto note = std::make_shared<Note>();
  root.DefineGlobal("Note", note);

  Parsing::Lexer lexer = Parsing::Lexer::ReadText(R"(Enemy.Gunner.Actions {
    Fire when Status.IsAlive if Balance.Damage > 5 and not Timer.HasExpired {
      Note(Balance.Damage * 2 + 1) wait Balance.Cooldown
    }
  })");
  Parsing::State tokens = Parsing::State::Create(lexer);
  VM::Eval(Parsing::Parser::ParsePrograms(tokens).at(0).routine, root.Tree());

  StubAgent agent(root.Tree().FindLocalEnv("Enemy.Gunner"));
  agent.bundle = std::make_shared<Balance::BalanceBundle>(
      "Enemy.Gunner", Balance::Columns{{"Health", 30.0f}, {"Damage", 8.0f}, {"Cooldown", 1.5f}});
  const Value clause = agent.env.Lookup("Actions.Fire");

  for (auto _ : state) benchmark::DoNotOptimize(VM::Eval(clause, agent.env));
  if (note->sum != 17.0 * state.iterations()) state.SkipWithError("The clause did not run every time.");
  if (VM::Eval(clause, agent.env).As<float>() != 1.5f)
    state.SkipWithError("The clause waited for no cooldown.");
}
BENCHMARK(ScriptClause);

}  // namespace
