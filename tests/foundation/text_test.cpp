/*
 * Checks number parsing, rounding, number patterns, placeholder filling, string helpers and enum
 * names. These are plain function calls, so the tests need no world and share only the enum Rank.
 * Parsing and pattern formatting run through tables of cases, and the other tests call the
 * functions directly.
 */
#include "foundation/text.h"

#include <climits>
#include <unordered_map>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using std::nullopt;
using testing::ElementsAre;

// The gap before GOLD matters: 3 is a value without a name, which the enum tests print and try to
// parse.
enum class Rank { NONE = -1, BRONZE, SILVER, GOLD = 5 };
ENUM_NAMES(Rank, NONE, BRONZE, SILVER, GOLD);

// The standard style allows surrounding whitespace, and exponents in floats. The plain style
// allows neither, but takes an int with a fraction of zeros such as "5.0". 2147483648 is one more
// than an int can hold, yet exact as a float.
TEST(Parsing, TakesOnlyTextThatIsWhollyANumber) {
  const struct {
    const char* text;
    std::optional<int> standardInt, plainInt;
    std::optional<float> standardFloat, plainFloat;
  } cases[] = {
      {"-3", -3, -3, -3, -3},
      {"+7", 7, 7, 7, 7},
      {" 7\t", 7, nullopt, 7, nullopt},
      {"5.0", nullopt, 5, 5, 5},
      {"5.", nullopt, 5, 5, 5},
      {"-.0", nullopt, 0, 0, 0},
      {".5", nullopt, nullopt, 0.5f, 0.5f},
      {"1e2", nullopt, nullopt, 100, nullopt},
      {"1e-60", nullopt, nullopt, 0, nullopt},
      {"2147483648", nullopt, nullopt, 0x1p31f, 0x1p31f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(TryParseInt(c.text), c.standardInt);
    EXPECT_EQ(TryParseInt(c.text, NumberStyle::Plain), c.plainInt);
    EXPECT_EQ(TryParseFloat(c.text), c.standardFloat);
    EXPECT_EQ(TryParseFloat(c.text, NumberStyle::Plain), c.plainFloat);
  }
  // Too large and too small differ: "1e60" is rejected, while "1e-60" above quietly becomes 0.
  for (const char* text : {"", "-", ".", "+-1", "1,5", "1.2.3", "12x", "0x10", "nan", "-inf", "1e60"}) {
    EXPECT_THROW(ParseInt(text, NumberStyle::Plain), FormatError) << text;
    EXPECT_THROW(ParseFloat(text), FormatError) << text;
  }
}

TEST(Rounding, TakesHalvesToEvenAndSaturates) {
  EXPECT_EQ(RoundToInt(12.5f), 12);
  EXPECT_EQ(RoundToInt(13.5f), 14);
  EXPECT_EQ(TruncateToInt(-2.9f), -2);
  EXPECT_EQ(TruncateToInt(1e30f), INT_MAX);
  EXPECT_EQ(FloorToInt(-INFINITY), INT_MIN);
  // A float floors as its double does, by the short way or the long one.
  for (const float value : {-2.5f, -2.0f, -0.0f, 0.25f, 2.5f, -1e-30f, 16777217.0f, 2147483520.0f,
                            -2147483648.0f, 3e9f, -3e9f, NAN}) {
    // The list crosses the int limits on both sides and includes NAN. 16777217 has no exact float
    // and becomes 16777216 before either call.
    EXPECT_EQ(FloorToInt(value), FloorToInt(static_cast<double>(value))) << value;
  }
  EXPECT_EQ(CeilToInt(NAN), 0);
  // 2^63 is one above the largest 64-bit value, so it saturates.
  EXPECT_EQ(TruncateToInt<std::int64_t>(0x1p63), INT64_MAX);
}

TEST(Formatting, WritesNumbersByPattern) {
  const struct {
    TextValue value;
    const char* pattern;
    const char* expected;
  } cases[] = {
      {12.5f, "0.##", "12.5"},  {10.0f, "0.##", "10"},      {1.333f, "0.##", "1.33"},
      {1.005f, "0.##", "1.01"}, {-0.001f, "0.##", "0"},     {0.005f, "0.##", "0.01"},
      {2, "0.0#", "2.0"},       {99.96f, "F1", "100.0"},    {-0.25f, "F1", "-0.3"},
      {0.0f, "F2", "0.00"},     {999.5f, "N0", "1,000"},    {-123456, "N0", "-123,456"},
      {7, "D3", "007"},         {-7, "00", "-07"},          {100, "00", "100"},
      {0x80a, "X4", "080A"},    {0.1f, "", "0.1"},          {300.0f, "", "300"},
      {1e-5f, "", "1E-05"},     {-1.5e20f, "", "-1.5E+20"}, {NAN, "F1", "NaN"},
      {true, "", "True"},       {Rank::GOLD, "", "GOLD"},   {INT64_MIN, "", "-9223372036854775808"},
  };
  // Unlike RoundToInt, patterns round halves away from zero, so -0.25 gives -0.3. They work on the
  // short decimal form of a float: 1.005f is stored slightly below 1.005 but still gives 1.01. A
  // result of zero loses its minus sign.
  for (const auto& c : cases) EXPECT_EQ(FormatNumber(c.value, c.pattern), c.expected);
  EXPECT_EQ(FormatNumber(1234567.4f, "N0", kGermanSeparators), "1.234.567");
}

TEST(Formatting, FillsThePlaceholdersItHasValuesFor) {
  EXPECT_EQ(FormatText("{1:D2}m {0}{0}", "s", 5), "05m ss");
  // Inserted text isn't scanned again, so the value "{1}" stays as it is. Placeholders without a
  // value are kept, and doubled braces are no escape.
  EXPECT_EQ(FormatText("{0} {1} {x} {} {{0}} }{", "{1}"), "{1} {1} {x} {} {{1}} }{");
  EXPECT_EQ(FillPlaceholders("+{0}% for {1:0.##}s", std::vector{12.0f, 1.256f}), "+12% for 1.26s");
}

TEST(Strings, ChangeCaseSplitAndTrimBeyondAscii) {
  EXPECT_TRUE(EqualsIgnoreCase("ÄRGER_a", "ärger_A"));
  EXPECT_FALSE(EqualsIgnoreCase("shot", "shot "));
  EXPECT_EQ(ToUpper("éa"), "ÉA");
  EXPECT_EQ(ToTitleCase("DOGTAGS of war"), "Dogtags Of War");
  EXPECT_EQ(Trim("\u00a0 a b\r\n"), "a b");
  EXPECT_EQ(Trim("  "), "");
  EXPECT_THAT(Split(".a..b", '.'), ElementsAre("", "a", "", "b"));
  // Empty pieces are kept by Split, so joining them restores the separators at both ends.
  EXPECT_EQ(Join(Split(".a.", '.'), "::"), "::a::");

  const std::unordered_map<std::string, int, IgnoreCaseHash, IgnoreCaseEqual> map{{"Gold", 1}};
  // Finding by string_view needs a transparent hash and comparison, and the hash must agree for
  // names that differ only in case.
  EXPECT_TRUE(map.contains(std::string_view("GOLD")));
}

TEST(EnumNames, WorkInBothDirections) {
  EXPECT_EQ(fmt::format("{} {}", Rank::NONE, static_cast<Rank>(3)), "NONE 3");
  EXPECT_EQ(TryParseEnum<Rank>("gold"), nullopt);
  EXPECT_EQ(TryParseEnum<Rank>(" gold", LetterCase::Ignore), Rank::GOLD);
  // A number is accepted if it belongs to a named value; 3 does not and throws.
  EXPECT_EQ(TryParseEnum<Rank>("1"), Rank::SILVER);
  EXPECT_THROW(ParseEnum<Rank>("3"), FormatError);
}

}  // namespace
