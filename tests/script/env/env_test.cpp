/*
 * Runs script text and direct calls against one environment tree and checks the nodes that come
 * out. The first tests turn on cloning, which makes two parents hold the same child nodes, so a
 * change made through one path shows through the other until one of them is cloned again. The
 * later ones read the tree through an agent's environment, where overrides, inputs and balance
 * values are found too. TakeErrors hands over the errors gathered since its last call, so each
 * check of it also clears the list for the next.
 */
#include <random>
#include <set>

#include "script/script_test.h"
#include "script/stub_agent.h"

namespace Game::Zamber {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using EnvTest = ScriptTest;

TEST_F(EnvTest, AssignsIntoATreeAndDumpsIt) {
  Eval("routine(assign(A.B.a, 1), assign(A.B.b, 2), assign(A.B, 5), assign(Print, 3))");
  // The mark has to come before the dump, which shows it as <agent> after the node's own value.
  // That value, 5, was assigned last and left the children a and b in place.
  Node("A.B")->MarkAsAgentDefinition();
  EXPECT_EQ(Node("A")->ToString(), "{\n\tB:  (5) <agent> {\n\t\ta: 1\n\t\tb: 2\n\t}\n}");
  EXPECT_EQ(Node("A.B.a")->GetFullName(true), "A.B.a");
  EXPECT_EQ(Node("A.B.a")->GetFullName(false), "Root.A.B.a");
  // A node that exists without a value reads as null, while a path that leads nowhere reads as ().
  // The last line looks for A.B from A itself, where there is no A.
  EXPECT_EQ(Eval("A"), "null");
  EXPECT_EQ(Eval("Print"), "<procedure>");
  EXPECT_EQ(Eval("A.B", *Node("A")), "()");
}

TEST_F(EnvTest, ClonesShareTheirSourcesChildren) {
  Eval("routine(assign(A.Health.Amount, 1), assign(B.Old, 2), clone(B, defer(A)), clone(C, defer(Nowhere)))");
  Eval("routine(assign(B.Health.Amount, 3), assign(B.Speed, 4))");
  EXPECT_EQ(Eval("A.Health.Amount"), "3");
  for (const char* path : {"A.Speed", "B.Old", "C"}) EXPECT_EQ(Node(path), nullptr) << path;

  // The nodes that a clone drops from their first parent live on below the second.
  Eval("clone(A, defer(B.Speed))");
  // The shared node keeps the name of the path it was first made on, even after A has let go of
  // it.
  EXPECT_EQ(Node("B.Health")->GetFullName(true), "A.Health");
}

TEST_F(EnvTest, RefusesACloneThatWouldContainItself) {
  Eval("routine(assign(A.x.y, 1), assign(A, 2), clone(B, defer(A)))");
  const std::string before = root.Tree().ToString();

  // Cloning a node onto itself is accepted without an error and changes nothing.
  Eval("clone(A, defer(A))");
  EXPECT_THAT(TakeErrors(), ElementsAre());
  // A.new.deep does not exist yet but would be made inside A. The last case is refused because B
  // shares A's child x, so A.x lies below B as well.
  for (const char* clone :
       {"clone(A.x, defer(A))", "clone(A.new.deep, defer(A))", "clone(A.x.z, defer(B))"}) {
    Eval(clone);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("it would contain itself"))) << clone;
  }
  // A refused clone must leave no half-made path behind, such as A.new.
  EXPECT_EQ(root.Tree().ToString(), before);

  // Once B holds other fields, A.x no longer lies below it.
  Eval("routine(assign(C.c, 3), clone(B, defer(C)), clone(A.x.z, defer(B)))");
  EXPECT_EQ(Eval("A.x.z.c"), "3");
}

TEST_F(EnvTest, AllowsACloneIntoANodeThatTheSourceNoLongerHolds) {
  // X.n was held by S.f until f was cloned again from Y, and S has a deep subtree, so the search from S
  // downwards is still going when the one from X.n upwards comes to f.
  Eval("assign(X.n.m, 1)");
  root.Tree().Set("L0.v", 0);
  for (int i = 1; i < 40; ++i) {
    root.Tree().Set(fmt::format("L{}.v", i), i);
    root.Tree().Clone(fmt::format("L{}.Next", i), Symbol(fmt::format("L{}", i - 1)));
  }
  // The second clone of L39.f drops X.n from it, so hanging L39 below X.n closes no circle.
  Eval(
      "routine(clone(L39.f, defer(X)), assign(Y.y, 2), clone(L39.f, defer(Y)), clone(X.n.loop, defer(L39)))");
  EXPECT_THAT(TakeErrors(), ElementsAre());
  EXPECT_EQ(Eval("X.n.loop.f.y"), "2");
  EXPECT_EQ(Eval("X.n.loop.Next.v"), "38");
}

TEST_F(EnvTest, RefusesExactlyTheClonesThatWouldContainThemselves) {
  // Random clones and assignments among a few names, each clone checked against a walk of all below its
  // source. The many fields of W, each set right after W, keep the tree renumbering its order.
  std::mt19937 random(5);
  const auto pick = [&](int n) { return static_cast<int>(random() % n); };
  const auto path = [&] {
    std::string path = fmt::format("N{}", pick(6));
    for (int depth = pick(4); depth > 0; --depth) path += fmt::format(".n{}", pick(3));
    return path;
  };
  // Clones let one node be reached by many paths, so `seen` keeps the walk from opening a node
  // twice. The top counts as lying below itself.
  const auto lies_below = [](const EnvTree& top, const EnvTree& node) {
    std::set<const EnvTree*> seen{&top};
    std::vector<const EnvTree*> open{&top};
    while (!open.empty()) {
      const EnvTree* next = open.back();
      open.pop_back();
      if (next == &node) return true;
      for (const auto& [name, child] : next->children())
        if (seen.insert(child).second) open.push_back(child);
    }
    return false;
  };

  int refused = 0, allowed = 0;
  for (int step = 0; step < 3'000; ++step) {
    root.Tree().Set(fmt::format("W.f{}", step), step);
    const Symbol target = path(), source = path();
    if (pick(3) == 0) {
      root.Tree().Set(target, step);
      continue;
    }
    // Where the target does not exist in full, its missing part would be made below the deepest
    // node that does. For N1.n0.n2 with only N1 present, the walk stops at N1. This must be worked
    // out before the clone changes the tree.
    const EnvTree* deepest = &root.Tree();
    for (const Symbol segment : target.Segments()) {
      const EnvTree* child = deepest->FindLocalEnv(segment);
      if (!child) break;
      deepest = child;
    }
    const EnvTree* from = Node(source);
    // A missing source and a clone of a node onto itself are both expected to pass without an
    // error.
    const bool contains = from && from != Node(target) && lies_below(*from, *deepest);
    root.Tree().Clone(target, source);
    EXPECT_EQ(TakeErrors().size(), contains ? 1u : 0u)
        << step << ": " << target.AsDottedString() << " from " << source.AsDottedString();
    if (from) ++(contains ? refused : allowed);
  }
  // Guards against a run in which nearly all clones fall on one side and the comparison proves
  // little.
  EXPECT_GT(refused, 200);
  EXPECT_GT(allowed, 200);
}

TEST_F(EnvTest, FindsEachOfManyFieldsThroughClonesAndAssignments) {
  for (int i = 0; i < 40; ++i) root.Tree().Set(fmt::format("A.f{}", i), i);
  // B.f3 is the node that A holds too, while B.f40 is added to B alone. Cloning C into A then
  // empties A of its fields without taking them from B.
  Eval(
      "routine(clone(B, defer(A)), assign(B.f40, 40), assign(B.f3, 33), assign(C.c, 1), clone(A, defer(C)))");
  for (int i = 0; i <= 40; ++i)
    EXPECT_EQ(Eval(fmt::format("B.f{}", i)), i == 3 ? "33" : std::to_string(i)) << i;
  EXPECT_EQ(Node("A.f0"), nullptr);
  // A no longer has f0, so this makes a new node and leaves the one below B at 0.
  Eval("assign(A.f0, 5)");
  EXPECT_EQ(Eval("A.f0"), "5");
  EXPECT_EQ(Eval("B.f0"), "0");
}

TEST_F(EnvTest, DumpsAChainOfClonesLevelByLevel) {
  // Each link clones the one before, so the last is as deep as the chain is long.
  constexpr int kLinks = 3'000;
  root.Tree().Set("L0.v", 0);
  for (int i = 1; i < kLinks; ++i) {
    root.Tree().Set(fmt::format("L{}.v", i), i);
    root.Tree().Clone(fmt::format("L{}.Next", i), Symbol(fmt::format("L{}", i - 1)));
  }

  std::string expected;
  // Depth 0 is the last link, with v: 2999 behind one tab. Each Next leads one link back and one
  // tab further in, down to v: 0, which has no Next.
  for (int depth = 0; depth < kLinks; ++depth) {
    const std::string indent(depth + 1, '\t');
    expected += fmt::format("{{\n{}v: {}", indent, kLinks - 1 - depth);
    if (depth < kLinks - 1) expected += fmt::format("\n{}Next: ", indent);
  }
  for (int depth = kLinks - 1; depth >= 0; --depth) expected += "\n" + std::string(depth, '\t') + "}";
  // Not EXPECT_EQ, which would print megabytes of tabs.
  EXPECT_TRUE(Node(fmt::format("L{}", kLinks - 1))->ToString() == expected);
}

TEST_F(EnvTest, AnAgentSeesItsOverridesThenItsFieldsThenItsDefinition) {
  Load("Enemy.Stub { Move.Speed: 1 } Enemy.Stub.Move.Extra: 2");
  root.Tree().Set("Enemy.Stub.Other.Name", "nobody");
  StubAgent agent(Node("Enemy.Stub")), twin(Node("Enemy.Stub"), "Twin");
  agent.bundle = std::make_shared<Balance::BalanceBundle>("Enemy.Stub", Balance::Columns{{"Damage", 7.0f}});
  twin.bundle = root.GetAgentBalance("Enemy.Twin");
  agent.env.SetInputArgs({{"x", 3}, {"Friend", &twin}});
  // The assignment goes to this agent's overrides and not to the definition, which the twin shares
  // and still reads as 1.
  Eval("assign(Move.Speed, 9)", agent.env);

  const std::pair<const char*, const char*> cases[] = {
      {"Move.Speed", "9"},           {"Move.Extra", "2"},     {"<x>", "3"},
      {"Balance.Damage.More", "7"},  {"Balance.Speed", "()"}, {"Self.Name", "Stub"},
      {"Self.Name.x", "()"},         {"Other", "null"},       {"Other.Name", "nobody"},
      {"Timer.HasExpired", "False"},
  };
  for (const auto& [path, value] : cases) EXPECT_EQ(Eval(path, agent.env), value) << path;
  EXPECT_EQ(Eval("Move.Speed", twin.env), "1");
  EXPECT_EQ(Eval("Balance.Damage", twin.env), "()");

  // Clearing the inputs drops the overrides as well, so Move.Speed falls back from 9 to the
  // definition's 1.
  agent.env.ClearInputArgs();
  EXPECT_EQ(Eval("Move.Speed", agent.env), "1");
  EXPECT_EQ(Eval("<x>", agent.env), "()");
}

TEST_F(EnvTest, AValueForgetsAnAgentThatIsGone) {
  Value held;
  {
    StubAgent agent(nullptr);
    held = &agent;
    EXPECT_EQ(held.AsObject<StubAgent>(), &agent);
  }
  EXPECT_TRUE(held.IsNull());
}

TEST_F(EnvTest, AReaderEvaluatesOnEveryReadAndReportsWhereItLooked) {
  int pauses = 0;
  world().platform.debugPause = [&] { ++pauses; };
  Load("Enemy.Stub.Health { Amount: <hp> * 2  Tag: <tag> }");
  StubAgent agent(Node("Enemy.Stub"));
  EXPECT_FALSE(agent.env.GetValueReader("Move"));
  const ValueReader reader = agent.env.GetValueReader("Health").value();

  // The reader was made before any input was set, yet sees each new one. 1.45 * 2 is 2.9, which
  // GetInt cuts to 2 instead of rounding to 3.
  agent.env.SetInputArgs({{"hp", 1.45f}});
  EXPECT_EQ(reader.GetInt("Amount"), 2);
  agent.env.SetInputArgs({{"hp", 5.0f}});
  EXPECT_EQ(reader.GetFloat("Amount"), 10);
  EXPECT_EQ(reader.GetString("Amount", ""), "");
  EXPECT_TRUE(reader.GetBool("Absent", true));

  // An input that was not set gives an error and a zero vector. A field that is absent gives 0 and
  // an error that dumps the section, with its expressions unevaluated.
  EXPECT_EQ(reader.GetVector3("Tag"), Vec3(0));
  EXPECT_EQ(reader.GetInt("Absent"), 0);
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("AsVector3: 'Input.tag' is not a Vector3"),
                                        "<b>[<color=#f96060ff>Agent Init Error</color>]</b>\n"
                                        " <b>Message</b> GetInt: Absent not found\n"
                                        " <b>Search Tree</b>\n"
                                        "    Enemy.Stub.Health      {\n"
                                        "      \tAmount: ('*' 'Input.hp' 2)\n"
                                        "      \tTag: 'Input.tag'\n"
                                        "      }"));
  EXPECT_EQ(pauses, 2);
}

}  // namespace
}  // namespace Game::Zamber
