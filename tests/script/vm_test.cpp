/*
 * Evaluates parsed script text in a root environment and compares the printed results, the errors
 * thrown and the log. The simple cases use Eval of the fixture, while the clause test loads a
 * script and runs its actions in the environment of a StubAgent. Together they fix which mistakes
 * end an evaluation and which only yield null or ().
 */
#include "script/vm.h"

#include "script/script_test.h"
#include "script/stub_agent.h"

namespace Game::Zamber {
namespace {

using testing::ElementsAre;
using VmTest = ScriptTest;

TEST_F(VmTest, EvaluatesSpecialFormsAndOperators) {
  // A string counts as false in `if`, but NaN counts as true. Subtraction turns "2" and yes into
  // numbers, while `==` keeps 1 and yes apart. Comparisons and `and` hold when there is nothing to
  // compare.
  const std::pair<const char*, const char*> cases[] = {
      {"defer(x)", "x"},
      {"wait.any(1 + 1)", "(+ 1 1)"},
      {"routine()", "()"},
      {"missing", "()"},
      {"routine(assign(a.b, 2 * 3), a.b + 1)", "7"},
      {"if(0, 1, 2)", "2"},
      {"if(\"yes\", 1, 2)", "2"},
      {"if(NaN, 1, 2)", "1"},
      {"10 - 2 - 3 / 2", "6.5"},
      {"1 / 0", "Infinity"},
      {"2 * vec2(1, 2) / 4", "(0.50, 1.00)"},
      {"vec3(1, 2, 3) - vec3(1, 1, 1)", "(0.00, 1.00, 2.00)"},
      {"-(1, \"2\")", "-1"},
      {"-(1, yes)", "0"},
      {"-(\"a\", 1)", "null"},
      {"missing * 2", "null"},
      {"<(1, 1)", "False"},
      {"<=(1, 1)", "True"},
      {">(1)", "True"},
      {">=(0, 1)", "False"},
      {"is(\"a\", \"a\")", "True"},
      {"==(1, yes)", "False"},
      {"==(missing, missing)", "False"},
      {"==()", "True"},
      {"and()", "True"},
      {"and(1, 0)", "False"},
      {"or()", "False"},
      {"or(0, 2)", "True"},
      {"not()", "True"},
      {"when(Status.Always, yes, 1, 2, 3)", "()"},
  };
  for (const auto& [text, value] : cases) EXPECT_EQ(Eval(text), value) << text;
}

TEST_F(VmTest, EndsAtAMalformedFormOrOperand) {
  EXPECT_EQ(FailureOf([&] { Eval("assign(1, 2)"); }), "Expected symbol");
  // Mixing a number and a vector in a sum throws, although `-("a", 1)` merely gives null.
  for (const char* text : {"defer()", "wait()", "if(1, 2)", "assign(a)", "clone(a)", "when(a, 1)",
                           "1 + vec2(1, 1)", "vec2(1, 1) + 1", "vec2(1, 1) * vec2(1, 1)", "<(\"x\", 1)"}) {
    EXPECT_THROW(Eval(text), ScriptError) << text;
  }
}

TEST_F(VmTest, EndsARunawayRecursionAndGoesOnAfterwards) {
  // Each call evaluates a call of itself, so only the depth limit of the VM can end it.
  struct Again final : IProc {
    explicit Again(IEnv& where) : env(where) {}
    Value Invoke(const ProcArgs&) override { return VM::Eval(ParseValue("Again()"), env); }
    IEnv& env;
  };
  root.DefineGlobal("Again", std::make_shared<Again>(root.Tree()));
  EXPECT_EQ(FailureOf([&] { Eval("Again()"); }), "Evaluation is nested too deeply");
  // Fails if the depth is not counted down again while the exception unwinds.
  EXPECT_EQ(Eval("1 + 1"), "2");
}

TEST_F(VmTest, KeepsAFormAliveWhileItAssignsOverTheFieldThatHoldsIt) {
  // The first argument of Print overwrites f, the field that holds the running form, before the
  // second is evaluated. The form must therefore be kept alive by the evaluation itself. The log
  // `() 2` shows both results, () from assign and 2 from the sum.
  Eval("assign(f, defer(Print(assign(f, 0), 1 + 1)))");
  TakeLog(LogLevel::Info);
  VM::Eval(Node("f")->value(), root.Tree());
  EXPECT_THAT(TakeLog(LogLevel::Info), ElementsAre("() 2"));
  EXPECT_EQ(Eval("f"), "0");
}

TEST_F(VmTest, LeavesACallOfAnUnknownProcedureUnevaluated) {
  // Stringify is used directly because Show would remove the quotes and line breaks compared here.
  // The warning names only `a`, the first segment.
  EXPECT_EQ(VM::Stringify(VM::Eval(ParseValue("a.b(1 + 2 * x, y: \"z\")"), root.Tree())),
            "('a.b'\n  ('+' 1\n    ('*' 2 'x')) y: z)");
  EXPECT_THAT(TakeWarnings(), ElementsAre("Procedure 'a' was not found"));
}

TEST_F(VmTest, RunsAClauseForTheOthersThatPassAndThenForTheAgent) {
  Load(R"(Enemy.Stub.Actions {
    Hit when Event.Collision if not (Other.Name is "Shy") {
      wait 1.5
      Print("main" Other)
      first Other { Print("first" Other) }
      all Other { Print("all" Other) }
    }
    Idle when Status.IsAlive { first Other { Print("never") } wait 2 }
  })");
  TakeLog(LogLevel::Info);
  StubAgent self(Node("Enemy.Stub")), shy(nullptr, "Shy"), a(nullptr, "A"), b(nullptr, "B");
  const auto run = [&](Symbol action) { return Show(VM::Eval(self.env.Lookup(action), self.env)); };

  // Shy fails the condition, so with nobody else touched the clause gives () and prints nothing,
  // not even from its main part.
  self.touched = {shy};
  EXPECT_EQ(run("Actions.Hit"), "()");
  self.touched = {shy, a, b};
  // The wait is the result of the clause although it is written first. In the main part, which
  // runs last, Other is the agent itself.
  EXPECT_EQ(run("Actions.Hit"), "1.5");
  // A status clause has no others, so `never` is not printed.
  EXPECT_EQ(run("Actions.Idle"), "2");
  self.status = "Status.Not.IsAlive";
  EXPECT_EQ(run("Actions.Idle"), "()");
  EXPECT_THAT(TakeLog(LogLevel::Info), ElementsAre("all A", "first A", "first B", "main Stub"));
}

}  // namespace
}  // namespace Game::Zamber
