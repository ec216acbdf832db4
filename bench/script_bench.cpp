// What it costs to evaluate one typical clause of an agent, and to load a long script.
#include <fstream>

#include <benchmark/benchmark.h>

#include "engine/core/world.h"
#include "engine/storage/files.h"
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

// A script of one line for each agent, whose Health names a balance value and clones the Health of the agent
// on the line before: the tree below the last agent is as deep as the script is long.
void ScriptCloneChain(benchmark::State& state) {
  const int links = static_cast<int>(state.range(0));
  World world;
  int faults = 0;
  world.logSink = [&](const LogEntry& entry) { faults += entry.level != LogLevel::Info; };

  const TemporaryFolder folder;
  const std::string table = (folder.path() / "table.csv").string();
  const std::string script = (folder.path() / "chain.zamber").string();
  std::ofstream(table) << "Name,Health\nEnemy,30\n";
  std::ofstream chain(script);
  chain << "Enemy.Link0 { Health { Amount: Balance.Health } }\n";
  for (int i = 1; i < links; ++i) {
    chain << fmt::format(
        "Enemy.Link{} {{ Health {{ Amount: Balance.Health  Inner: Enemy.Link{}.Health }} }}\n", i, i - 1);
  }
  chain.close();

  std::string deepest = fmt::format("Enemy.Link{}.Health", links - 1);
  for (int i = 1; i < links; ++i) deepest += ".Inner";
  for (auto _ : state) {
    state.PauseTiming();
    auto root = std::make_unique<RootEnv>();
    root->LoadBalanceCSVs({}, {table}, {});
    state.ResumeTiming();

    if (!root->LoadZamber(script)) state.SkipWithError("The script did not load.");

    state.PauseTiming();
    const EnvTree* last = root->Tree().FindLocalEnv(deepest);
    const EnvTree* bottom = last ? last->Item("Amount") : nullptr;
    if (!bottom || last->Item("Inner") || bottom->value() != Value(Symbol("Balance.Health")))
      state.SkipWithError("The last agent does not reach the first through its clones.");
    root.reset();
    state.ResumeTiming();
  }
  if (faults > 0) state.SkipWithError("The load logged errors or warnings.");
  state.SetItemsProcessed(state.iterations() * links);
}
BENCHMARK(ScriptCloneChain)->Arg(2'000)->Arg(20'000)->Arg(200'000)->Unit(benchmark::kMillisecond);

}  // namespace
