/*
 * Fills a table with 300 numbered procedures and checks that each is still found by its symbol.
 */
#include "script/procs/procedure_table.h"

#include <gtest/gtest.h>

namespace Game::Zamber {
namespace {

struct Numbered final : IProc {
  explicit Numbered(int number) : number(number) {}
  Value Invoke(const ProcArgs&) override { return number; }
  int number;
};

// Gives -1 for a missing entry and for one of another type; defined numbers start at 0, so the two
// cannot be confused.
int NumberOf(const Value* found) {
  const auto* proc = found ? dynamic_cast<Numbered*>(found->object()) : nullptr;
  return proc ? proc->number : -1;
}

TEST(ProcedureTableTest, FindsEveryDefinitionAsItGrowsAndReplacesOneOfTheSameName) {
  ProcedureTable table;
  for (int k = 0; k < 300; ++k) table.Define("P" + std::to_string(k), std::make_shared<Numbered>(k));
  table.Define("P7", std::make_shared<Numbered>(1007));

  for (int k = 0; k < 300; ++k) EXPECT_EQ(NumberOf(table.Find("P" + std::to_string(k))), k == 7 ? 1007 : k);
  // Nothing here defines `+`, so the table must bring it along.
  ASSERT_NE(table.Find("+"), nullptr);
  EXPECT_NE(table.Find("+")->object()->AsProc(), nullptr);
  for (const Symbol missing : {Symbol("P300"), Symbol("P"), Symbol("P1.P2"), Symbol(""), Symbol()})
    EXPECT_EQ(table.Find(missing), nullptr) << missing.AsDottedString();
}

}  // namespace
}  // namespace Game::Zamber
