#include "script/env/root_env.h"

#include "script/deep_names_script.h"
#include "script/env/verification.h"
#include "script/script_test.h"
#include "script/stub_agent.h"

namespace Game::Zamber {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::StartsWith;

constexpr std::string_view kTable =
    "Name,Health,Title,Elite\nEnemy.Grunt,30,\"A grunt\",no\nEnemy.Tank,2.5,Tank,yes\n";

class RootEnvTest : public ScriptTest {
 protected:
  static void LoadTable(RootEnv& into) {
    Balance::BalanceTableSpec enemies("Enemy");
    enemies.SetColumnSpec("Speed", 1.0f, std::plus());
    Balance::Config config;
    config.AddBalanceTableSpec(enemies);
    into.LoadBalanceCSVs(config, {"table.csv"}, {"table.csv"});
  }

  RootEnvTest() { WriteDataFile("table.csv", kTable); }
};

TEST_F(RootEnvTest, LoadsWhatItCanAndSaysSo) {
  LoadTable(root);
  WriteDataFile("a.zamber", "Enemy.A.Health.Amount: 1");
  WriteDataFile("cut.zamber", "Enemy.B.Health.Amount: 2 Enemy.B.Health.max_amount: 3");
  WriteDataFile("empty.zamber", "# nothing yet");
  using Paths = std::vector<std::string>;

  EXPECT_FALSE(root.LoadZamber(Paths{"missing.zamber", "a.zamber"}));
  EXPECT_THAT(TakeErrors(), ElementsAre(StartsWith("TextAssetReader could not open ")));
  EXPECT_THAT(TakeLog(LogLevel::Info), ElementsAre("Loading: 'Enemy.A'"));
  EXPECT_TRUE(Node("Enemy.A")->IsAgentDefinition());
  EXPECT_TRUE(root.LoadZamber(Paths{"empty.zamber", "a.zamber"}));

  EXPECT_THROW(root.LoadZamber(Paths{"cut.zamber", "a.zamber"}), ScriptError);
  EXPECT_EQ(Node("Enemy.B"), nullptr);
  EXPECT_FALSE(Load("Enemy.B.Health.Amount: 2 ; Enemy.C.Health.Amount: 3"));
  EXPECT_EQ(Eval("Enemy.B.Health.Amount"), "2");
  EXPECT_EQ(TakeErrors().size(), 3u);
}

TEST_F(RootEnvTest, VerifiesPlainBalancePathsAndStillSucceeds) {
  int breaks = 0;
  world().platform.debuggerBreak = [&] { ++breaks; };
  LoadTable(root);
  EXPECT_TRUE(Load(R"(
    Enemy.Grunt.Move { A: Balance.Health.Max  B: Balance.Speed  C: 2 * Balance.Unchecked  D: Balance }
    Enemy.Grunt.Pet.Move.E: Balance.Leash
    Enemy.Ghost.Move.F: Balance.Speed)"));
  EXPECT_THAT(TakeErrors(),
              ElementsAre("<b>[<color=#f96060ff>Verification Error</color>]</b>\n"
                          "   <b>Agent</b> Enemy.Grunt\n"
                          "   <b>Message</b> The balance key '<missing-key>' has no associated value.",
                          HasSubstr("Enemy.Grunt\n   <b>Message</b> The balance key 'Leash'"),
                          EndsWith("Enemy.Ghost\n   <b>Message</b> No balance provider loaded / created."),
                          "1 agents failed to load properly.\n  - 'Enemy.Grunt.Pet'\n"));
  EXPECT_EQ(breaks, 3);
}

TEST_F(RootEnvTest, LoadsAChainOfTwentyThousandClonesAndChecksEveryLink) {
  int breaks = 0;
  world().platform.debuggerBreak = [&] { ++breaks; };
  WriteDataFile("chain.csv", "Name,Health\nEnemy,30\n");
  root.LoadBalanceCSVs({}, {"chain.csv"}, {});
  // Each link's Health clones the Health before it, so below the last link the tree is 20,000 levels deep.
  // Only the first link names a column that the table lacks, and every link reaches it.
  constexpr int kLinks = 20'000;
  std::string script = "Enemy.Link0 { Health { Amount: Balance.Health  Shield: Balance.Shield } }\n";
  for (int i = 1; i < kLinks; ++i) {
    script +=
        fmt::format("Enemy.Link{} {{ Health {{ Amount: {}  Inner: Enemy.Link{}.Health }} }}\n", i, i, i - 1);
  }
  EXPECT_TRUE(Load(script));

  const std::vector<std::string> errors = TakeErrors();
  const std::vector<const EnvTree*> definitions = FindAgentDefinitions(root.Tree());
  ASSERT_EQ(errors.size(), kLinks);
  ASSERT_EQ(definitions.size(), kLinks);
  int wrong = 0;
  for (int i = 0; i < kLinks; ++i) {
    const std::string name = fmt::format("Enemy.Link{}", i);
    wrong +=
        definitions[i] != Node(name) ||
        !errors[i].ends_with(name + "\n   <b>Message</b> The balance key 'Shield' has no associated value.");
  }
  EXPECT_EQ(wrong, 0);
  EXPECT_EQ(breaks, kLinks);

  // Each level down from the last link holds the number of the link that it came from, and the foot holds the
  // first link's own fields.
  const EnvTree* level = Node(fmt::format("Enemy.Link{}.Health", kLinks - 1));
  int depth = 0;
  for (; level->Item("Inner"); level = level->Item("Inner"), ++depth) {
    if (VM::Stringify(level->Item("Amount")->value()) != std::to_string(kLinks - 1 - depth)) break;
  }
  EXPECT_EQ(depth, kLinks - 1);
  EXPECT_EQ(level->Item("Shield"), Node("Enemy.Link0.Health.Shield"));

  Eval("clone(Enemy.Link1.Health.Inner.Loop, defer(Enemy.Link19999.Health))");
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("it would contain itself")));
  Eval("clone(Enemy.Copy.Health, defer(Enemy.Link19999.Health))");
  EXPECT_EQ(Node("Enemy.Copy.Health.Inner"), Node("Enemy.Link19999.Health.Inner"));
}

TEST_F(RootEnvTest, ChecksEachLinkOfALongChainForTheColumnsItLacks) {
  WriteDataFile("chain.csv", "Name,Health\nEnemy,30\n");
  root.LoadBalanceCSVs({}, {"chain.csv"}, {});
  // Below each link lie the paths of all the links before it: each names a column that the table has, and the
  // first link's Shield one that it lacks. Each later link also names columns in a section of its own: Armor,
  // which the table lacks, one that it has, and on every other link Dash, which it lacks. How the time grows
  // with the length is the benchmark's to check.
  constexpr int kLinks = 2'000;
  std::string script = "Enemy.Link0 { Health { Amount: Balance.Health  Shield: Balance.Shield } }\n";
  for (int i = 1; i < kLinks; ++i) {
    script += fmt::format(
        "Enemy.Link{} {{ Move {{ Armor: Balance.Armor  Speed: Balance.Health  Dash: Balance.{} }}  "
        "Health {{ Amount: Balance.Health  Inner: Enemy.Link{}.Health }} }}\n",
        i, i % 2 == 0 ? "Dash" : "Health", i - 1);
  }
  EXPECT_TRUE(Load(script));

  std::vector<std::string> expected;
  for (int i = 0; i < kLinks; ++i) {
    const auto lacks = [&](std::string_view column) {
      expected.push_back(fmt::format(
          "Enemy.Link{}\n   <b>Message</b> The balance key '{}' has no associated value.", i, column));
    };
    if (i > 0) lacks("Armor");
    if (i > 0 && i % 2 == 0) lacks("Dash");
    lacks("Shield");
  }
  const std::vector<std::string> errors = TakeErrors();
  ASSERT_EQ(errors.size(), expected.size());
  int wrong = 0;
  for (std::size_t i = 0; i < errors.size(); ++i) wrong += !errors[i].ends_with(expected[i]);
  EXPECT_EQ(wrong, 0);
}

TEST_F(RootEnvTest, LoadsManyAgentsThatEachCloneOneSharedNodeAndAddBelowIt) {
  // Each agent's Health shares the base's Armor, which gains a rivet from every agent and is given a spare,
  // cloned into it, again and again: the Armor has as many children and holders as there are agents. How the
  // time grows with their number is the benchmark's to check.
  constexpr int kAgents = 2'000;
  std::string script = "Enemy.Base { Health { Amount: 1  Armor { Plate: 1 } }  Move { Speed: 2 } }\n";
  for (int i = 1; i < kAgents; ++i) {
    script += fmt::format(
        "Enemy.A{0} {{ Health: Enemy.Base.Health  Health.Armor.Rivet{0}: {0}  "
        "Health.Armor.Spare: Enemy.Base.Move }}\n",
        i);
  }
  EXPECT_TRUE(Load(script));
  EXPECT_THAT(TakeErrors(), ElementsAre());

  const EnvTree* armor = Node("Enemy.Base.Health.Armor");
  EXPECT_EQ(armor->children().size(), kAgents + 1);
  EXPECT_EQ(Node("Enemy.A5.Health.Armor"), armor);
  EXPECT_EQ(Eval(fmt::format("Enemy.A5.Health.Armor.Rivet{}", kAgents - 1)), std::to_string(kAgents - 1));
  EXPECT_EQ(Eval(fmt::format("Enemy.A{}.Health.Armor.Spare.Speed", kAgents - 1)), "2");
  EXPECT_EQ(FindAgentDefinitions(root.Tree()).size(), kAgents);

  // Only the holders that still have the Armor count: once A3's Health is another, A3 no longer contains it.
  Load("Enemy.Other { Health { Amount: 3 } }\nEnemy.A3 { Health: Enemy.Other.Health }");
  for (const auto& [agent, refused] : {std::pair{3, false}, {4, true}}) {
    const std::string copy = fmt::format("Enemy.Base.Health.Armor.CopyOf{}", agent);
    Eval(fmt::format("clone({}, defer(Enemy.A{}))", copy, agent));
    EXPECT_EQ(!TakeErrors().empty(), refused) << agent;
    EXPECT_EQ(Node(copy + ".Health") != nullptr, !refused) << agent;
  }
}

TEST_F(RootEnvTest, NamesANodeThatClonesHangTensOfThousandsOfLevelsDown) {
  // 1,403 lines, 67,200 levels down: more than overflowed the stack when names were made level by level.
  constexpr int kSteps = 700;
  const DeepNamesScript script(kSteps);
  EXPECT_EQ(std::ranges::count(script.text, '\n'), 1'403);
  EXPECT_TRUE(Load(script.text));

  // The foot is marked, but it is named by the path that it was first made on, so the agent is not found by
  // the name it was given.
  std::string name = "H0.x";
  for (int step = 0; step < kSteps; ++step) name += script.chain + ".x";
  const EnvTree* definition = Node(script.LastFoot());
  // Not EXPECT_EQ, which would print names of a quarter of a megabyte.
  EXPECT_TRUE(definition->GetFullName(true) == name);
  EXPECT_TRUE(definition->GetFullName(false) == "Root." + name);
  EXPECT_THAT(FindAgentDefinitions(root.Tree()), ElementsAre(Node("Enemy.Start"), definition));

  const std::vector<std::string> errors = TakeErrors();
  ASSERT_EQ(errors.size(), 2 * kSteps + 2);
  EXPECT_EQ(std::ranges::count_if(
                errors, [](const std::string& error) { return error.ends_with(" not an agent path"); }),
            2 * kSteps + 1);
  EXPECT_EQ(errors.back(), fmt::format("1 agents failed to load properly.\n  - 'H{}.x'\n", kSteps));
}

TEST_F(RootEnvTest, ChecksDeepDefinitionsAndManyColumnsAsItChecksAnyOther) {
  // A row of 40 columns that lacks the last ten, as a short row does.
  std::string table = "Name";
  for (int i = 0; i < 40; ++i) table += fmt::format(",C{}", i);
  table += "\nEnemy";
  for (int i = 0; i < 30; ++i) table += fmt::format(",{}", i);
  WriteDataFile("wide.csv", table + "\n");
  root.LoadBalanceCSVs({}, {"wide.csv"}, {});
  TakeErrors();

  // Wide names the 40 columns and Q, which the row lacks; Wider clones them and names one of them again. The
  // deep agent lies more than twenty levels down and is found by its name; Pet lies inside Wider.
  std::string wide = "Enemy.Wide { Move {";
  for (int i = 0; i < 40; ++i) wide += fmt::format(" K{0}: Balance.C{0}", 39 - i);
  std::string deep = "Enemy";
  for (int level = 0; level < 20; ++level) deep += fmt::format(".L{}", level);
  EXPECT_TRUE(Load(
      wide + " Q: Balance.Q } }\n" + "Enemy.Wider { Move: Enemy.Wide.Move  Move.Z: Balance.C35 }\n" + deep +
      " { Move { A: Balance.C2  B: Balance.C31 } }\n" + "Enemy.Wider.Move.Pet.Health.Amount: 1\n"));

  std::vector<std::string> expected;
  const auto lacks = [&](std::string_view agent, std::string_view column) {
    expected.push_back(
        fmt::format("{}\n   <b>Message</b> The balance key '{}' has no associated value.", agent, column));
  };
  for (const std::string_view agent : {"Enemy.Wide", "Enemy.Wider"}) {
    for (int i = 0; i < 10; ++i) lacks(agent, fmt::format("C{}", 39 - i));
    lacks(agent, "Q");
  }
  lacks("Enemy.Wider", "C35");
  lacks(deep, "C31");
  const std::vector<std::string> errors = TakeErrors();
  ASSERT_EQ(errors.size(), expected.size() + 1);
  for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_THAT(errors[i], EndsWith(expected[i])) << i;
  EXPECT_EQ(errors.back(), "1 agents failed to load properly.\n  - 'Enemy.Wider.Move.Pet'\n");
}

TEST_F(RootEnvTest, FindsEachDefinitionOnceThoughClonesHangItBelowManyNodes) {
  // Plain scopes, each cloned from the last, with a definition at the foot: the walk goes 20,000 levels deep
  // and comes to the definition once through every scope.
  root.Tree().Set("Scope0.Enemy.Foot.Move.Speed", 1);
  Node("Scope0.Enemy.Foot")->MarkAsAgentDefinition();
  for (int i = 1; i < 20'000; ++i) {
    root.Tree().Clone(fmt::format("Scope{}.Next", i), Symbol(fmt::format("Scope{}", i - 1)));
  }
  root.Tree().Set("Scope5.Own.Health.Amount", 2);
  Node("Scope5.Own")->MarkAsAgentDefinition();
  EXPECT_THAT(FindAgentDefinitions(root.Tree()), ElementsAre(Node("Scope0.Enemy.Foot"), Node("Scope5.Own")));
}

TEST_F(RootEnvTest, WarnsOnceWhenScriptsComeBeforeTheTables) {
  EXPECT_TRUE(root.LoadZamber(std::vector<std::string>()));
  EXPECT_THAT(TakeErrors(), ElementsAre(StartsWith("BalanceDB is not initialized")));
}

// Cuts, copies or overwrites a few stretches of the text.
std::string Mutated(std::string_view original, RandomGenerator& random) {
  constexpr std::string_view kCharacters = "{}():.,+-*/<>=#\"$ \n01a_\xff";
  std::string text(original);
  for (int edits = random.Range(1, 4); edits > 0; --edits) {
    const auto anywhere = [&] { return random.Range(0, static_cast<int>(text.size())); };
    const int at = anywhere();
    const int length = random.Range(1, 12);
    switch (random.Range(0, 3)) {
      case 0: text.erase(at, length); break;
      case 1: text.insert(at, text.substr(anywhere(), length)); break;
      default: text[at] = kCharacters[random.Range(0, static_cast<int>(kCharacters.size()))];
    }
  }
  return text;
}

TEST_F(RootEnvTest, SurvivesMutatedScriptsAndTables) {
  constexpr std::string_view kScript = R"(
    Enemy.Grunt { Health { Amount: Balance.Health  Size: vec3(1, 2.5, -3) }
      Actions { Hit when Event.Collision if not Timer.HasExpired and (Balance.Speed >= 1) {
        all Other { assign(Hits, 2 * (<x> + 1)) } first Other { Print(Other.Name, at: if(1, 2, 3)) } wait 1 / 2 } } }
    Enemy.Tank { Health: Enemy.Grunt.Health  Actions.Copy: clone(Enemy.Grunt.Health.Amount, defer(Enemy)) })";

  RandomGenerator random(5);
  int evaluated = 0;
  for (int round = 0; round < 1000; ++round) {
    WriteDataFile("table.csv", round % 4 == 0 ? Mutated(kTable, random) : kTable);
    WriteDataFile("test.zamber", Mutated(kScript, random));
    RootEnv fresh;
    Guarded([&] { LoadTable(fresh); });
    Guarded([&] { fresh.LoadZamber("test.zamber"); });

    for (const EnvTree* definition : FindAgentDefinitions(fresh.Tree())) {
      const Symbol type = definition->GetFullName(true);
      StubAgent agent(fresh.Tree().FindLocalEnv(type));
      agent.bundle = fresh.GetAgentBalance(type);
      agent.touched = {agent};
      for (const char* section : {"Health", "Actions"}) {
        const auto reader = agent.env.GetValueReader(section);
        if (!reader) continue;
        for (const auto& field : reader->GetRawKeyValuePairs())
          Guarded([&] { reader->GetFloat(field.first); });
        ++evaluated;
      }
    }
    TakeErrors();
  }
  EXPECT_GT(evaluated, 300);
}

}  // namespace
}  // namespace Game::Zamber
