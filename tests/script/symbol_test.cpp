/*
 * Checks that a symbol is equal to another exactly when their segments are, and that a symbol tree
 * finds the value stored under the longest matching path.
 */
#include "script/symbol.h"

#include <gmock/gmock.h>

#include "script/symbol_tree.h"

namespace Game::Zamber {
namespace {

using testing::ElementsAre;

TEST(Symbol, IsItsSegmentsHoweverItWasMade) {
  EXPECT_EQ(Symbol("a.b"), Symbol::FromSegments({"a", "b"}));
  EXPECT_NE(Symbol("a.b"), Symbol("A.b"));
  // FromSegment does not split at dots, so this symbol has one segment where the other has two.
  EXPECT_NE(Symbol("a.b"), Symbol::FromSegment("a.b"));
  // The empty text gives one empty segment, and the default symbol has none.
  EXPECT_NE(Symbol(""), Symbol());
  EXPECT_THAT(Symbol(".a..b.").Path(), ElementsAre("", "a", "", "b", ""));
  EXPECT_EQ(fmt::format("{}", Symbol("a.b")), "'a.b'");
}

TEST(Symbol, AnswersForItsSegments) {
  const Symbol path = "a.b.c";
  for (const Symbol prefix : {Symbol(), Symbol("a.b"), path}) EXPECT_TRUE(path.StartsWith(prefix));
  for (const Symbol other : {"a.x", "b", "a.b.c.d"}) EXPECT_FALSE(path.StartsWith(other));
  EXPECT_EQ(path.Get(3, "none"), "none");
  EXPECT_FALSE(path.Matches(-1, "a"));
  EXPECT_THROW(Symbol().Last(), std::out_of_range);
  EXPECT_EQ(path.Head(), Symbol("a"));
  EXPECT_EQ(Symbol("a").Head(), Symbol("a"));
  EXPECT_EQ(Symbol::FromSegment("a.b").Head(), Symbol::FromSegment("a.b"));
  EXPECT_EQ(Symbol().Head(), Symbol());
}

TEST(SymbolTree, KeepsTheFirstValueAndNeverBacksUp) {
  SymbolTree<int> tree;
  EXPECT_TRUE(tree.Add("a.b.c", 3));
  EXPECT_FALSE(tree.Contains("a"));
  EXPECT_TRUE(tree.Add("a", 1));
  EXPECT_FALSE(tree.Add("a", 2));
  EXPECT_FALSE(tree.Contains("a.x"));

  EXPECT_EQ(tree.TryFindMatch("a.x").value, 1);
  EXPECT_EQ(tree.TryFindMatch("a.b.c.d").path, "a.b.c");
  // The search goes down through a to a.b, which holds no value and has no x. It does not return
  // to the value at a, whereas a.x stops at a itself and finds 1.
  EXPECT_FALSE(tree.TryFindMatch("a.b.x"));
  EXPECT_EQ(tree.TryFindMatch("a.b").path, "<not-found>");
  // A value at the root matches any path, with the empty symbol as its place.
  EXPECT_EQ(SymbolTree<int>(7).TryFindMatch("a.b").path, Symbol());
}

}  // namespace
}  // namespace Game::Zamber
