// What it costs to evaluate one typical clause of an agent, and to load long scripts of clones.
#include <fstream>
#include <functional>

#include <benchmark/benchmark.h>

#include "engine/core/world.h"
#include "engine/storage/files.h"
#include "script/env/root_env.h"
#include "script/env/verification.h"
#include "script/parsing/parser.h"
#include "tests/script/deep_names_script.h"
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

// Writes the table and the script, then loads the script into a fresh root environment as often as the
// benchmark asks; making and dropping the environment is not timed. The case fails unless each load logs
// `faults` warnings and errors and `check` finds no fault in what it made.
// With `timeTables`, reading the table into the environment is timed as well.
void LoadEachTime(benchmark::State& state, std::string_view table, std::string_view text, int faults,
                  const std::function<const char*(RootEnv&)>& check, bool timeTables = false) {
  World world;
  int logged = 0;
  world.logSink = [&](const LogEntry& entry) { logged += entry.level != LogLevel::Info; };

  const TemporaryFolder folder;
  const std::string tablePath = (folder.path() / "table.csv").string();
  const std::string scriptPath = (folder.path() / "script.zamber").string();
  std::ofstream(tablePath) << table;
  std::ofstream(scriptPath) << text;
  const auto lines = std::ranges::count(text, '\n');
  for (auto _ : state) {
    state.PauseTiming();
    auto root = std::make_unique<RootEnv>();
    if (!timeTables) root->LoadBalanceCSVs({}, {tablePath}, {});
    logged = 0;
    state.ResumeTiming();

    if (timeTables) root->LoadBalanceCSVs({}, {tablePath}, {});

    if (!root->LoadZamber(scriptPath)) state.SkipWithError("The script did not load.");

    state.PauseTiming();
    if (logged != faults) state.SkipWithError(fmt::format("The load logged {} faults.", logged).c_str());
    if (const char* fault = check(*root)) state.SkipWithError(fault);
    root.reset();
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * lines);
}

// A script of one line for each agent, whose Health names a balance value and clones the Health of the agent
// on the line before: the tree below the last agent is as deep as the script is long.
void ScriptCloneChain(benchmark::State& state) {
  const int links = static_cast<int>(state.range(0));
  std::string script = "Enemy.Link0 { Health { Amount: Balance.Health } }\n";
  for (int i = 1; i < links; ++i) {
    script += fmt::format(
        "Enemy.Link{} {{ Health {{ Amount: Balance.Health  Inner: Enemy.Link{}.Health }} }}\n", i, i - 1);
  }
  std::string deepest = fmt::format("Enemy.Link{}.Health", links - 1);
  for (int i = 1; i < links; ++i) deepest += ".Inner";
  LoadEachTime(state, "Name,Health\nEnemy,30\n", script, 0, [&](RootEnv& root) -> const char* {
    const EnvTree* last = root.Tree().FindLocalEnv(deepest);
    const EnvTree* bottom = last ? last->Item("Amount") : nullptr;
    const bool reaches = bottom && !last->Item("Inner") && bottom->value() == Value(Symbol("Balance.Health"));
    return reaches ? nullptr : "The last agent does not reach the first through its clones.";
  });
}
BENCHMARK(ScriptCloneChain)->Arg(2'000)->Arg(20'000)->Arg(200'000)->Unit(benchmark::kMillisecond);

// The same chain, where each link also names a column of its own that the table lacks: each load reports one
// error for each link.
void ScriptCloneChainLackingAColumn(benchmark::State& state) {
  const int links = static_cast<int>(state.range(0));
  std::string script = "Enemy.Link0 { Move { Armor: Balance.Armor }  Health { Amount: Balance.Health } }\n";
  for (int i = 1; i < links; ++i) {
    script += fmt::format(
        "Enemy.Link{} {{ Move {{ Armor: Balance.Armor }}  Health {{ Amount: Balance.Health  Inner: "
        "Enemy.Link{}.Health }} }}\n",
        i, i - 1);
  }
  const std::string last = fmt::format("Enemy.Link{}.Health.Inner", links - 1);
  LoadEachTime(state, "Name,Health\nEnemy,30\n", script, links, [&](RootEnv& root) -> const char* {
    return root.Tree().FindLocalEnv(last) ? nullptr : "The last agent does not clone the one before.";
  });
}
BENCHMARK(ScriptCloneChainLackingAColumn)->Arg(2'000)->Arg(20'000)->Unit(benchmark::kMillisecond);

// Agents that each clone the Health of one base, which they share, and add a field below its Armor and clone
// a spare into it: the Armor has as many children and holders as there are agents.
void ScriptCloneChainSharingANode(benchmark::State& state) {
  const int agents = static_cast<int>(state.range(0));
  std::string script = "Enemy.Base { Health { Amount: 1  Armor { Plate: 1 } }  Move { Speed: 2 } }\n";
  for (int i = 1; i < agents; ++i) {
    script += fmt::format(
        "Enemy.A{0} {{ Health: Enemy.Base.Health  Health.Armor.Rivet{0}: {0}  "
        "Health.Armor.Spare: Enemy.Base.Move }}\n",
        i);
  }
  LoadEachTime(state, "Name,Health\nEnemy,30\n", script, 0, [&](RootEnv& root) -> const char* {
    const EnvTree* armor = root.Tree().FindLocalEnv("Enemy.A1.Health.Armor");
    const bool shared = armor && armor->children().size() == agents + 1;
    return shared ? nullptr : "The agents do not share the base's Armor.";
  });
}
BENCHMARK(ScriptCloneChainSharingANode)->Arg(2'000)->Arg(20'000)->Unit(benchmark::kMillisecond);

// Feet cloned ever deeper (DeepNamesScript), whose names the verification asks for.
void ScriptCloneChainOfDeepNames(benchmark::State& state) {
  const int lines = static_cast<int>(state.range(0));
  const DeepNamesScript script((lines - 3) / 2, lines % 2 == 0);
  // Every step's two fields name no agent, and the last foot is not found by the name it was given.
  const std::string last = script.LastFoot();
  LoadEachTime(
      state, "Name,Health\nEnemy,30\n", script.text, 2 * script.steps + 2, [&](RootEnv& root) -> const char* {
        const EnvTree* definition = root.Tree().FindLocalEnv(last);
        return definition && definition->IsAgentDefinition() ? nullptr : "The last foot is not an agent.";
      });
}
BENCHMARK(ScriptCloneChainOfDeepNames)->Arg(2'000)->Arg(20'000)->Unit(benchmark::kMillisecond);

// A chain as in ScriptCloneChain, where each link also clones the base's Health into its Move, so that every
// link shares the base's Armor, and then clones its own Health into that Armor: the check that the clone
// would not contain itself meets, each time, a source with the whole chain below it and a target with every
// link above it. Each clone is allowed.
void ScriptCloneChainIntoASharedNode(benchmark::State& state) {
  const int links = static_cast<int>(state.range(0));
  std::string script = "Enemy.Base { Health { Amount: 1  Armor { Plate: 1 } } }\n";
  for (int i = 1; i < links; ++i) {
    const std::string inner = i > 1 ? fmt::format("  Inner: Enemy.Link{}.Health", i - 1) : "";
    script += fmt::format(
        "Enemy.Link{0} {{ Health {{ Amount: Balance.Health{1} }}  Move: Enemy.Base.Health  "
        "Move.Armor.Spare{0}: Enemy.Link{0}.Health }}\n",
        i, inner);
  }
  std::string deepest = fmt::format("Enemy.Base.Health.Armor.Spare{}", links - 1);
  for (int i = 2; i < links; ++i) deepest += ".Inner";
  LoadEachTime(state, "Name,Health\nEnemy,30\n", script, 0, [&](RootEnv& root) -> const char* {
    const EnvTree* armor = root.Tree().FindLocalEnv(fmt::format("Enemy.Link{}.Move.Armor", links - 1));
    const EnvTree* bottom = root.Tree().FindLocalEnv(deepest);
    const bool shared = armor && armor->children().size() == links && armor->Item("Spare1") && bottom &&
                        bottom->Item("Amount") && !bottom->Item("Inner");
    return shared ? nullptr : "The links do not share an Armor that reaches the whole chain.";
  });
}
BENCHMARK(ScriptCloneChainIntoASharedNode)->Arg(2'000)->Arg(20'000)->Unit(benchmark::kMillisecond);

// Agents that each clone the base's Health, which shares its Armor with all of them, and that a pack then
// clones as a field of its own; each line then tries to clone the pack into that Armor, which lies below the
// pack through every agent. Each such clone is refused and logged, and leaves nothing behind.
void ScriptCloneChainIntoItself(benchmark::State& state) {
  const int lines = static_cast<int>(state.range(0));
  std::string script =
      "Enemy.Base { Health { Amount: Balance.Health  Armor { Plate: 1 } } }\n"
      "Enemy.Pack.Move { Speed: 1 }\n";
  for (int i = 2; i < lines; ++i) {
    script += fmt::format(
        "Enemy.A{0} {{ Health: Enemy.Base.Health }}  Enemy.Pack.Move.P{0}: Enemy.A{0}  "
        "Enemy.Base.Health.Armor.Copy: Enemy.Pack.Move\n",
        i);
  }
  LoadEachTime(state, "Name,Health\nEnemy,30\n", script, lines - 2, [&](RootEnv& root) -> const char* {
    const EnvTree* pack = root.Tree().FindLocalEnv("Enemy.Pack.Move");
    const EnvTree* armor = root.Tree().FindLocalEnv(fmt::format("Enemy.A{}.Health.Armor", lines - 1));
    const bool refused = pack && pack->children().size() == lines - 1 && armor &&
                         armor == root.Tree().FindLocalEnv("Enemy.Base.Health.Armor") &&
                         armor->children().size() == 1;
    return refused ? nullptr : "The pack was cloned into the Armor below it, or lacks an agent.";
  });
}
BENCHMARK(ScriptCloneChainIntoItself)->Arg(2'000)->Arg(20'000)->Unit(benchmark::kMillisecond);

// The feet of ScriptCloneChainOfDeepNames, where each step also defines a few agents below the foot that came
// with its clone: thousands of definitions, each named by a path that runs through every level above it.
void ScriptCloneChainOfDefinitionsBelowDeepFeet(benchmark::State& state) {
  constexpr int kDefinitionsAStep = 8;
  const int steps = (static_cast<int>(state.range(0)) - 2) / 3;
  const DeepNamesScript feet(0);
  std::string open, close;
  for (int c = 1; c <= 95; ++c) {
    open += fmt::format(" c{} {{", c);
    close += " }";
  }
  std::string script = feet.text.substr(0, feet.text.rfind("H0.x.Move"));
  for (int step = 1; step <= steps; ++step) {
    script += fmt::format("H{0}: H{1}.x{2}\nH{0} {{ x {{{3} x: 1{4} }} }}\nH{0}.x {{", step, step - 1,
                          feet.chain, open, close);
    for (int d = 1; d <= kDefinitionsAStep; ++d) script += fmt::format(" D{}.Move.Speed: {}", d, step);
    script += " }\n";
  }
  // Every step's clone and foot name no agent, nor does the first foot, and no definition below a foot is
  // found by the name that it was given, which one error lists.
  const std::string last = fmt::format("H{}.x.D{}", steps, kDefinitionsAStep);
  LoadEachTime(state, "Name,Health\nEnemy,30\n", script, 2 * steps + 2, [&](RootEnv& root) -> const char* {
    const EnvTree* definition = root.Tree().FindLocalEnv(last);
    if (!definition || !definition->IsAgentDefinition()) return "The last definition is not an agent.";
    const EnvTree* speed = definition->Item("Move") ? definition->Item("Move")->Item("Speed") : nullptr;
    if (!speed || speed->value() != Value(static_cast<float>(steps)))
      return "The last definition lacks its speed.";
    const auto found = FindAgentDefinitions(root.Tree());
    const bool all =
        found.size() == kDefinitionsAStep * steps + 1u && std::ranges::find(found, definition) != found.end();
    return all ? nullptr : "The definitions are not all found.";
  });
}
BENCHMARK(ScriptCloneChainOfDefinitionsBelowDeepFeet)->Arg(2'000)->Arg(20'000)->Unit(benchmark::kMillisecond);

// The chain of ScriptCloneChain, where each link names a column of its own, all of which the one row of the
// table has: below each link lie the columns of every link before it. Reading the table is timed too.
void ScriptCloneChainOfColumnsOfTheirOwn(benchmark::State& state) {
  const int links = static_cast<int>(state.range(0));
  std::string table = "Name", row = "\nEnemy";
  for (int i = 0; i < links; ++i) {
    table += fmt::format(",C{}", i);
    row += fmt::format(",{}", i);
  }
  table += row + "\n";
  std::string script = "Enemy.Link0 { Health { Amount: Balance.C0 } }\n";
  for (int i = 1; i < links; ++i) {
    script += fmt::format(
        "Enemy.Link{0} {{ Health {{ Amount: Balance.C{0}  Inner: Enemy.Link{1}.Health }} }}\n", i, i - 1);
  }
  std::string deepest = fmt::format("Enemy.Link{}.Health", links - 1);
  for (int i = 1; i < links; ++i) deepest += ".Inner";
  LoadEachTime(
      state, table, script, 0,
      [&](RootEnv& root) -> const char* {
        const EnvTree* last = root.Tree().FindLocalEnv(deepest);
        const EnvTree* bottom = last ? last->Item("Amount") : nullptr;
        if (!bottom || last->Item("Inner") || bottom->value() != Value(Symbol("Balance.C0")))
          return "The last link does not reach the first through its clones.";
        const auto bundle = root.balanceDB().TryGetBalance(fmt::format("Enemy.Link{}", links - 1));
        const Balance::BalanceValue* column =
            bundle ? bundle->TryGetValue(fmt::format("C{}", links - 1)) : nullptr;
        return column && *column == Balance::BalanceValue(static_cast<float>(links - 1))
                   ? nullptr
                   : "The row lacks the last link's column.";
      },
      true);
}
BENCHMARK(ScriptCloneChainOfColumnsOfTheirOwn)->Arg(2'000)->Arg(20'000)->Unit(benchmark::kMillisecond);

}  // namespace
