/*
 * Binds the arguments of parsed calls to the parameters of small procedures and reads them back,
 * by slot or through the typed getters. Bind stores arguments as written, while SetAndEvalArgs
 * evaluates them in an environment first. Slots are compared as text, with a name where the slot
 * has one and null where it is empty.
 */
#include "script/procs/proc_args.h"

#include "script/script_test.h"

namespace Game::Zamber {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using ProcArgsTest = ScriptTest;

enum class Tone { Low, High };
ENUM_NAMES(Tone, Low, High);

// Declares no parameter list at all, which is different from declaring an empty one: this
// procedure takes whatever it is given, and Declared({}) takes nothing.
struct Positional final : IProc {
  Value Invoke(const ProcArgs&) override { return {}; }
};
struct Declared final : IProc {
  explicit Declared(std::vector<Symbol> parameters) : IProc(std::move(parameters)) {}
  Value Invoke(const ProcArgs&) override { return {}; }
};

// The text has to be a call, because the list it parses to is dereferenced at once.
ProcArgs Bind(const IProc& proc, std::string_view call) {
  ProcArgs args;
  args.SetArgs(proc, *ParseValue(call).If<List>());
  return args;
}

std::string SlotsOf(const IProc& proc, std::string_view call) {
  const ProcArgs args = Bind(proc, call);
  std::vector<std::string> slots;
  for (const auto& [name, value] : args.Pairs())
    slots.push_back((name ? name->First() + "=" : "") + Show(value));
  return Join(slots, " ");
}

TEST_F(ProcArgsTest, BindsByPositionUntilTheFirstName) {
  EXPECT_EQ(SlotsOf(Positional(), "f(1, x: 2, 3)"), "1 x=2 null");
  EXPECT_EQ(SlotsOf(Positional(), "f(1, 2, 3, 4, 5)"), "1 2 3 4 5");
  EXPECT_EQ(SlotsOf(Declared({}), "f(1, x: 2)"), "");

  // An undeclared name gets the first free slot after a and b, so `f(x: 1)` fills the third.
  // Positional arguments are bound only up to the first name and only while parameters last. There
  // are at least as many slots as arguments: `f(1, 2, 3, 4, 5, x: 6)` has six, three of them
  // empty.
  const std::pair<const char*, const char*> cases[] = {
      {"f(1, 2, 3)", "a=1 b=2 null"},
      {"f(b: 2, 1)", "null b=2"},
      {"f(b: 2, a: 1)", "null b=2"},
      {"f(x: 1)", "null null x=1"},
      {"f(1, x: 2, y: 3)", "a=1 null x=2 y=3"},
      {"f(x: 1, y: 2, z: 3)", "null null x=1 y=2 z=3"},
      {"f(1, 2, 3, 4, 5, x: 6)", "a=1 b=2 x=6 null null null"},
  };
  for (const auto& [call, slots] : cases) EXPECT_EQ(SlotsOf(Declared({"a", "b"}), call), slots) << call;
}

TEST_F(ProcArgsTest, ReadsTypedArgumentsOrTheirDefaults) {
  const ProcArgs args =
      Bind(Positional(), R"(f(n: -2.9 v: 1 v: vec3(1, 2, 3) tone: "High" low: "high" big: Infinity))");
  // Conversion cuts towards zero, so -2.9 gives -2, and infinity is clamped to the largest int.
  EXPECT_EQ(args.GetInt("n"), -2);
  EXPECT_EQ(args.GetInt("big"), std::numeric_limits<int>::max());
  // The name v occurs twice, and the vector is found although the number 1 stands before it.
  EXPECT_EQ(args.GetVector3("v"), Vec3(1, 2, 3));
  EXPECT_EQ(args.GetEnum<Tone>("tone"), Tone::High);
  // Enum names are matched by case, so `high` is no Tone and the default is returned.
  EXPECT_EQ(args.GetEnum<Tone>("low", Tone::Low), Tone::Low);
  EXPECT_EQ(args.GetString("n", ""), "");
  EXPECT_TRUE(args.GetBool("absent", true));
  // The call has six arguments, so index 6 is one past the end and reads as null.
  EXPECT_TRUE(args[6].IsNull());
}

TEST_F(ProcArgsTest, ReportsAnArgumentThatHasNoDefault) {
  ProcArgs args = Bind(Positional(), "f(a: 1, b: x)");
  EXPECT_EQ(args.GetString("a"), std::nullopt);
  EXPECT_EQ(args.GetVector3("a"), Vec3(0));
  EXPECT_EQ(args.GetObject<IProc>("c"), nullptr);
  // Set only now, so the context appears as the location in the last of the four reports.
  args.ErrorContext = "a.b";
  EXPECT_EQ(args.GetFloat("b"), 0);
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Expected string value for a, received (1 'x')"),
                                        HasSubstr("Expected Vector3 value for arg 'a', received"),
                                        HasSubstr("Expected object value for c,"),
                                        "<b>[<color=#f96060ff>Invalid Procedure Argument</color>]</b>\n"
                                        "  <b>Message</b> Expected float value for b, received (1 'x')\n"
                                        "  <b>Location</b> 'a.b'"));
}

// Slots are made one by one as arguments are evaluated, inline for a few and in a list beyond that.
TEST_F(ProcArgsTest, EvaluatesIntoSlotsThatCopyAndSurviveAFailedArgument) {
  Eval("assign(x, \"text\")");
  // With these calls the first procedure gets two slots and the second six, one more than it
  // declares, because a sixth argument is passed.
  const Declared two({"a", "b"}), five({"a", "b", "c", "d", "e"});
  const auto evaluate = [&](const IProc& proc, std::string_view call) {
    ProcArgs args;
    args.SetAndEvalArgs(proc, *ParseValue(call).If<List>(), root.Tree());
    return args;
  };
  const auto slotsOf = [](const ProcArgs& args) {
    std::vector<std::string> slots;
    for (const auto& [name, value] : args.Pairs())
      slots.push_back((name ? name->First() + "=" : "") + Show(value));
    return Join(slots, " ");
  };

  const ProcArgs few = evaluate(two, "f(1 + 1)");
  const ProcArgs many = evaluate(five, "f(x, 2 * 3, 3, 4, x, 6)");
  EXPECT_EQ(slotsOf(few), "a=2 null");
  EXPECT_EQ(slotsOf(many), "a=text b=6 c=3 d=4 e=text null");
  EXPECT_EQ(slotsOf(evaluate(Positional(), "f(x, 1 + 1, 3)")), "text 2 3");

  // Copies in both directions between the small and the large form, and then onto itself, must
  // leave the slots intact.
  ProcArgs copy = many;
  EXPECT_EQ(slotsOf(copy), slotsOf(many));
  copy = few;
  EXPECT_EQ(slotsOf(copy), "a=2 null");
  copy = ProcArgs(many);
  copy = *&copy;
  EXPECT_EQ(slotsOf(copy), slotsOf(many));

  // The slots made before the failure are undone, which the sanitizers check.
  EXPECT_THROW(evaluate(two, R"(f(x, <("x", 1)))"), ScriptError);
  EXPECT_THROW(evaluate(five, R"(f(x, x, <("x", 1)))"), ScriptError);
}

}  // namespace
}  // namespace Game::Zamber
