/*
 * Feeds short texts to the lexer and checks the tokens, their places, the errors and the marked
 * line that an error shows. Tokens are compared as one line of text, so a case reads as input and
 * expected output side by side. Reading the tokens uses them up until the lexer is reset.
 */
#include "script/parsing/lexer.h"

#include "support/world_test.h"

namespace Game::Zamber::Parsing {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using LexerTest = WorldTest;

// Relies on the order of TokenType: types from String onwards are written with their value, those
// before it, such as Colon, by name alone.
std::string TokensOf(std::string_view text) {
  std::vector<std::string> tokens;
  for (const Token& token : Lexer::ReadText(text).GetTokens()) {
    tokens.push_back(token.Type >= TokenType::String ? fmt::format("{}[{}]", token.Type, token.Value)
                                                     : EnumName(token.Type));
  }
  return Join(tokens, " ");
}

TEST_F(LexerTest, CutsTextIntoTokens) {
  // Signs within a word do not split it, so 5-3 is one symbol, but a dot does, so -1.5 gives three
  // tokens. Numbers keep their text, even 5e38, which is too large for a float.
  const std::pair<const char*, const char*> cases[] = {
      {"speed:5", "Symbol[speed] Colon Number[5]"},
      {"{(+*/,)}", "OpenBrace OpenParen Plus Mul Div Comma CloseParen CloseBrace"},
      {R"(" a # b" "" ab"cd")", "String[ a # b] String[] String[abcd]"},
      {"a<=b >= ===", "Symbol[a] Symbol[<=] Symbol[b] Symbol[>=] Symbol[==] Symbol[=]"},
      {"a=b 5-3 x<y $x <größe> 5%",
       "Symbol[a=b] Symbol[5-3] Symbol[x<y] Symbol[x] Symbol[<größe>] Symbol[5%]"},
      {"5# note_\r\nb", "Number[5] Symbol[b]"},
      {"Yes NO Truth", "Bool[Yes] Bool[NO] Symbol[Truth]"},
      {"-1.5 1e3 NaN -Infinity inf -",
       "Number[-1] Dot Number[5] Number[1e3] Number[NaN] Number[-Infinity] Symbol[inf] Symbol[-]"},
      {"5e38 -1e400 1e-400 1e 1e5x", "Number[5e38] Number[-1e400] Number[1e-400] Symbol[1e] Symbol[1e5x]"},
  };
  for (const auto& [text, tokens] : cases) EXPECT_EQ(TokensOf(text), tokens);
}

TEST_F(LexerTest, PlacesATokenAtTheCharacterThatEndedIt) {
  Lexer lexer = Lexer::ReadText("åb: \"x\ny\" # note\n c");
  std::vector<std::pair<int, int>> places;
  for (const Token& token : lexer.GetTokens()) places.emplace_back(token.LineNumber, token.Column);
  // Columns count characters from 1, so å takes one though it is two bytes in UTF-8. The word åb
  // and the colon that ends it share column 3.
  EXPECT_THAT(places, ElementsAre(std::pair(1, 3), std::pair(1, 3), std::pair(2, 2), std::pair(3, 3)));

  EXPECT_TRUE(lexer.GetTokens().empty());
  lexer.Reset();
  EXPECT_EQ(lexer.GetTokens().size(), 4u);
}

TEST_F(LexerTest, EndsTheTokensAtALexicalErrorAndPausesForADeveloper) {
  int pauses = 0;
  world().platform.debugPause = [&] { ++pauses; };
  // The underscore ends the reading: the x before it is dropped with the rest, and the tokens
  // already cut are kept.
  EXPECT_EQ(TokensOf("a\nb x_y c"), "Symbol[a] Symbol[b]");
  EXPECT_THAT(TakeErrors(), ElementsAre("<b>[<color=#f96060ff>Zamber Parsing Error</color>]</b>\n"
                                        "  <b>Message</b> Unterminated string (are you missing a quote?)\n"
                                        "  <b>Location</b> <text>:2:4\n"
                                        "  |b x<color=#f96060ff>_y</color> c\n"));

  // Here the open string still comes out as a token, and the location has no column, so nothing is
  // marked.
  EXPECT_EQ(TokensOf("a \"open "), "Symbol[a] String[open]");
  EXPECT_THAT(TakeErrors(), ElementsAre(EndsWith("<text>:1\n  |a \"open \n")));
  EXPECT_EQ(pauses, 2);
}

TEST_F(LexerTest, MarksTheStretchAroundAColumn) {
  // Square brackets stand for the colour tags. A column past the end marks the last stretch, while
  // a negative one, or one amid blanks, marks nothing.
  const std::tuple<const char*, int, const char*> cases[] = {
      {"ab.cd ef", 4, "ab[.cd] ef"},
      {"ab cd", 0, "[ab] cd"},
      {"ab çd", 99, "ab[ çd]"},
      {"abc  d", 4, "a[bc ] d"},
      {"a   b", 2, "a   b"},
      {"a b(); c", 4, "a[ b();] c"},
      {"ab", -1, "ab"},
      {"", 0, ""},
  };
  for (const auto& [line, column, marked] : cases) {
    EXPECT_EQ(Lexer::MarkWord(line, column, "red"),
              ReplaceAll(ReplaceAll(marked, "[", "<color=red>"), "]", "</color>"));
  }
}

}  // namespace
}  // namespace Game::Zamber::Parsing
