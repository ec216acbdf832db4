#include "script/env/root_env.h"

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
