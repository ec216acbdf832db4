/*
 * Feeds script text through the lexer and parser, then compares the printed form of the result, or
 * the message of the ScriptError, with what is expected. Most cases go through ProgramsOf, which
 * reads a whole text; numbers and boolean expressions are parsed directly from a State instead. A
 * failure shows up twice, as the exception and in the error log, so the failure tests look at
 * both.
 */
#include "script/parsing/parser.h"

#include "script/parsing/expressions.h"
#include "script/parsing/literals.h"
#include "script/script_test.h"

namespace Game::Zamber::Parsing {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using ParserTest = WorldTest;
using Case = std::pair<std::string, std::string>;

std::vector<std::string> ProgramsOf(std::string_view text) {
  Lexer lexer = Lexer::ReadText(text);
  State state = State::Create(lexer);
  std::vector<std::string> programs;
  for (const auto& [agent, routine] : Parser::ParsePrograms(state)) {
    programs.push_back(agent.AsDottedString() + " " + Show(routine));
  }
  return programs;
}

std::string Repeated(std::string_view text, int times) { return Join(std::vector(times, text), ""); }

TEST_F(ParserTest, BuildsTheFormOfEachKindOfField) {
  // Literals are assigned as they stand, while paths, operators, calls and clauses are wrapped in
  // defer. At the start of a field `-vec2` is the name of a call, but after an operator the minus
  // negates the vector. In a clause the last `wait` replaces earlier ones and moves to the end of
  // the routine, so `wait 1 f() WAIT 2 + x g()` becomes f, g, (+ 2 x).
  const Case cases[] = {
      {": -0.5", "-0.5"},
      {": Yes", "True"},
      {": \"a b\"", "a b"},
      {": VEC3(1, 2.5, -3)", "(1.00, 2.50, -3.00)"},
      {": <a.b>", "(defer Input.a.b)"},
      {": <speed> * (2 + b) - 1", "(defer (- (* Input.speed (+ 2 b)) 1))"},
      {": 2 * -vec2(1, 2)", "(defer (* 2 (-1.00, -2.00)))"},
      {": f(1 x: a.b / 2, g(), no)", "(defer (f 1 x: (/ a.b 2) (g) False))"},
      {": -vec2(1, 2)", "(defer (-vec2 1 2))"},
      {" ASAP {}", "(defer (when Status.Always True () () ()))"},
      {" when not Status.IsMoving { wait 1 f() WAIT 2 + x g() }",
       "(defer (when Status.Not.IsMoving True () () (routine (f) (g) (+ 2 x))))"},
      {" when Event.Hit if a > 0 { all other { f() } first Other { g() } all Other { h() } }",
       "(defer (when Event.Hit (> a 0) (routine (f) (h)) (routine (g)) ()))"},
  };
  for (const auto& [field, form] : cases) {
    EXPECT_THAT(ProgramsOf("A.B { Move.F" + field + " }"),
                ElementsAre("A.B (routine (assign A.B.Move.F " + form + "))"));
  }
}

TEST_F(ParserTest, ReadsEveryNumberThatAFloatHoldsAndRefusesAtItsLineOneThatItDoesNot) {
  // Numbers too small for a float become 0 and are not refused, even 1e-400, which is too small
  // for a double as well.
  const std::pair<std::string_view, float> fits[] = {
      {"1.5e38", 1.5e38f}, {"-3.4e38", -3.4e38f}, {"2e-3", 0.002f},
      {"7", 7.0f},         {"2.5e-50", 0.0f},     {"1e-400", 0.0f},
  };
  for (const auto& [text, number] : fits) {
    Lexer lexer = Lexer::ReadText(text);
    State state = State::Create(lexer);
    EXPECT_EQ(NumericValue::TryParseNumber(state), number) << text;
    // Being at the end shows that the sign, fraction and exponent were all consumed as parts of
    // one number.
    EXPECT_TRUE(state.IsAtEnd()) << text;
  }

  // The error stands at the number's first token, which the character after it ends.
  for (const std::string& text : {std::string("1e39"), std::string("-4e38"), std::string("1.5e39"),
                                  std::string("0.9e39"), "1" + std::string(40, '0')}) {
    EXPECT_EQ(FailureOf([&] { ProgramsOf("A.B.Move {\n  Speed: 1\n  Range: " + text + "\n}"); }),
              "The number " + text + " does not fit in a float");
    // The number starts at column 10, after the nine characters of `  Range: `. Without a dot,
    // find gives npos and min falls back to the length: `1e39` is reported at 14, but `1.5e39` at
    // 11, where the dot ends its first token.
    const std::size_t end = std::min(text.find('.'), text.size());
    EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr(fmt::format("<text>:3:{}\n", 10 + end))))
        << text;
  }
}

TEST_F(ParserTest, GroupsBooleanExpressionsByTheirOwnPriorities) {
  // `and` and `or` share one priority and group from the left, so only parentheses make `b and c`
  // bind first; `not` binds tighter than a comparison. The last two cases leave text unread, which
  // passes because only the parsed form is compared.
  const Case cases[] = {
      {"a < 10 and not b.c", "(and (< a 10) (not b.c))"},
      {"a or b and c", "(and (or a b) c)"},
      {"a or (b and c)", "(or a (and b c))"},
      {"not a == b", "(== (not a) b)"},
      {"1 + a >= b", "(>= (+ 1 a) b)"},
      {"a + 1 > b", "a"},
      {"a is \"x\" y", "(is a x)"},
  };
  for (const auto& [text, form] : cases) {
    Lexer lexer = Lexer::ReadText(text);
    State state = State::Create(lexer);
    EXPECT_EQ(Show(BoolExpr::TryParse(state, false).value()), form);
  }
}

TEST_F(ParserTest, GroupsFieldsIntoProgramsAndClonesScopesThatHeldFields) {
  EXPECT_THAT(ProgramsOf("# nothing"), ElementsAre());
  // A.B.Health held a field earlier, so assigning it to A.C.Health becomes a clone, while the
  // single field Amount is assigned through defer. The agent of A.B.Move.C.Timer.D is A.B.Move.C,
  // so the path is cut before Timer and not before Move. The last scopes are left open, and the
  // end of the text closes them.
  EXPECT_THAT(
      ProgramsOf(R"(
    A.B.Early: 0
    A.B { Health { Amount: 10 } Stray: 1 }
    A.C { Health: A.B.Health  Move.X: A.B.Health.Amount }
    A.B.Move.C.Timer.D: 2
    A.B { Body { E: 3)"),
      ElementsAre(
          "A.B (routine (assign A.B.Health.Amount 10) (assign A.B.Stray 1))",
          "A.C (routine (clone A.C.Health (defer A.B.Health)) (assign A.C.Move.X (defer A.B.Health.Amount)))",
          "A.B.Move.C (routine (assign A.B.Move.C.Timer.D 2))", "A.B (routine (assign A.B.Body.E 3))"));
  // Both errors are logged without a throw: Early ends up in no program, but Stray stays in that
  // of A.B.
  EXPECT_THAT(TakeErrors(), ElementsAre("A.B.Early not an agent path", "A.B.Stray not an agent path"));
}

TEST_F(ParserTest, ReportsAndThrowsTheFirstSyntaxError) {
  const Case cases[] = {
      {" 5", "expected ':' or 'when' found 5"},
      {": }", "expected expression"},
      {": 1 }", "Failed to exit scope. Too many '}'?"},
      {": 1.5 * 2", "Malformed expression"},
      {": 1.-5", "Invalid number 1.-5"},
      {": vec2(1 2)", "expected Comma but got Number"},
      {": vec3(1, , 2)", "Invalid vec3 expression"},
      {": 1 + F(2)", "Expected vec2 or vec3, found f"},
      {": f(x: )", "Expected value, path or input field"},
      {" when {}", "invalid event id (in where clause)"},
      {" when Event.A.B {}",
       "invalid event id path (in where clause)\n\texpected Event.<EventName> or Status.<StatusFlagName>"},
      {" when not Event.Died {}", "negation only works on Status flags (in where clause)"},
      {" asap if {}", "invalid if condition (in where clause)"},
      {" asap { 5 }", "invalid action path"},
      {" asap { All Other { f() } }", "invalid action args"},
      {" asap { f()", "expected CloseBrace but got EndOfStream"},
      {": " + Repeated("f(", 20'000), "Nested too deeply"},
      {": 1" + Repeated(" + 1", 20'000), "Nested too deeply"},
      {Repeated(" { a", 20'000), "Nested too deeply"},
  };
  for (const auto& [field, message] : cases) {
    // No scope is open before the field, which makes the brace in `: 1 }` one too many. The 20,000
    // repeats must meet the nesting limit before the stack runs out, and a flat chain of `+ 1`
    // counts as nesting too.
    EXPECT_EQ(FailureOf([&] { ProgramsOf("A.B.Move.F" + field); }), message);
    EXPECT_EQ(TakeErrors().size(), 1u) << message;
  }
}

TEST_F(ParserTest, ShowsWhereASyntaxErrorIs) {
  EXPECT_THROW(ProgramsOf("A.B.Move {\n  Speed 25 # fast\n}"), ScriptError);
  // Column 11 is the one right after `25`, where the last accepted token ends.
  EXPECT_THAT(TakeErrors(),
              ElementsAre(EndsWith("<text>:2:11\n  |  Speed 25<color=#f96060ff> #</color> fast\n")));

  EXPECT_THROW(ProgramsOf("A.B.Move.Speed:"), ScriptError);
  // At the end of the text there is no token left to point at, so the line is -1 and the excerpt
  // is empty.
  EXPECT_THAT(TakeErrors(), ElementsAre(EndsWith("<text>:-1\n  |\n")));
}

TEST_F(ParserTest, RefusesAnExpressionThatLacksAnOperandOrAParenthesis) {
  for (const std::string expression : {"1 +", "2 * (3 + 4"}) {
    EXPECT_EQ(FailureOf([&] { ProgramsOf("A.B.Move.F: " + expression); }), "expected expression");
    // Unlike the other syntax errors, these log two entries, and `Invalid expression` comes first.
    EXPECT_THAT(TakeErrors(), ElementsAre("Invalid expression", testing::_));
  }
}

}  // namespace
}  // namespace Game::Zamber::Parsing
