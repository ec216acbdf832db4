/*
 * Drives a balance database through small CSV tables written at run time and compares its bundles,
 * warnings and errors with exact text. A bundle holds a row's own columns first, in table order,
 * then the category spec's defaults for columns the table lacks. Modifiers then change a caller's
 * bundle through the functions that the spec gives its columns. The tests share one fixture, whose
 * spec for "Weapon" explains defaults such as 'Damage': 5 that appear in no table.
 */
#include "script/balance/balance_db.h"

#include "support/world_test.h"

namespace Game::Balance {
namespace {

using testing::_;
using testing::ElementsAre;
using testing::StartsWith;

class BalanceDbTest : public WorldTest {
 protected:
  BalanceDbTest() {
    // Adds a share of the value to itself: 5 with a share of 1 gives 10, and 10 with -0.5 gives 5.
    const auto byShare = [](float source, float share) { return source + source * share; };
    BalanceTableSpec weapons("Weapon");
    weapons.SetColumnSpec("Damage", 1.0f);
    weapons.SetColumnSpec<std::string>("Type", "Explosive");
    weapons.SetColumnSpec("Cooldown", 10.0f, byShare);
    // Replaces the first Damage spec but keeps its place, so defaults are listed as Damage, Type,
    // Cooldown.
    weapons.SetColumnSpec("Damage", 5.0f, byShare);
    config.AddBalanceTableSpec(weapons);
    db.Initialize(config);
  }

  std::string Table(std::string_view text) {
    // Numbering starts at table1.csv in each test, and an expected error below names that file.
    std::string path = fmt::format("table{}.csv", ++tables);
    WriteDataFile(path, text);
    return path;
  }

  std::string BalanceOf(Zamber::Symbol type) {
    const auto bundle = db.TryGetBalance(type);
    return bundle ? bundle->ToString() : "none";
  }

  Config config;
  BalanceDB db;
  int tables = 0;
};

TEST_F(BalanceDbTest, GivesTheFirstRowOfATypeWithDefaultsForAbsentColumns) {
  // The type comes from ID although a Name column is there too; Name stays an ordinary value.
  // Bow's empty Cooldown reads as 0, not as the default 10, and its row ends before Auto, so it
  // has no such value.
  db.LoadSourceCSVs({Table("Cooldown,ID,Name,Auto\n2.5,Weapon.Gun,Gun,Yes\n,Weapon.Bow,1e5\n")});
  // A type repeated in a later load is passed over without an exception: Gun keeps 2.5, not 9.
  // Tower has no spec and so gets no defaults.
  db.LoadSourceCSVs({Table("typename,Cooldown\nWeapon.Gun,9\nTower,3\n")});
  EXPECT_THAT(TakeWarnings(), ElementsAre(StartsWith("Unknown data type for balance key 'Auto' (data=")));
  EXPECT_THAT(TakeErrors(), ElementsAre(StartsWith("Sheet.Check: ")));

  EXPECT_EQ(BalanceOf("Weapon.Gun"),
            "{ 'Cooldown': 2.5,'Name': Gun,'Auto': True,'Damage': 5,'Type': Explosive }");
  EXPECT_EQ(BalanceOf("Weapon.Bow"), "{ 'Cooldown': 0,'Name': 1e5,'Damage': 5,'Type': Explosive }");
  EXPECT_EQ(BalanceOf("Tower"), "{ 'Cooldown': 3 }");
  // A type without a row falls back to its parent's, and the bundle then bears the parent's name.
  // Weapon.Laser finds nothing, since Weapon has no row either.
  EXPECT_EQ(db.TryGetBalance("Weapon.Gun.Mk2")->TypeName(), "Weapon.Gun");
  EXPECT_EQ(BalanceOf("Weapon"), "none");
  EXPECT_EQ(BalanceOf("Weapon.Laser"), "none");
}

TEST_F(BalanceDbTest, ReadsWideAndLongTablesAsItReadsSmallOnes) {
  // 40 columns, of which the 31st repeats the name of the 6th, and 40 rows, of which the last repeats a type.
  std::string header = "Name", rows;
  for (int column = 0; column < 40; ++column) header += column == 30 ? ",C5" : fmt::format(",C{}", column);
  for (int row = 0; row < 40; ++row) {
    rows += fmt::format("\nWeapon.T{}", row == 39 ? 3 : row);
    // Each cell tells its origin: row 7, column 30 holds 730.
    for (int column = 0; column < 40; ++column) rows += fmt::format(",{}", row * 100 + column);
  }
  EXPECT_THROW(db.LoadSourceCSVs({Table(header + rows + "\n")}), DuplicateTypeError);
  // Cuts off the last row, the one that repeats T3.
  db.LoadSourceCSVs({Table(header + rows.substr(0, rows.rfind('\n')) + "\n")});
  db.LoadModifierCSVs(
      {Table("Name,C0,C1,C2,C3,C4,C5,C6,C7,C8,C9,C10,C11,C12,C13,C14,C15,Damage,Cooldown\n"
             "Weapon.T7,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,0.5\n")});

  BalanceBundle bundle = db.TryGetBalance("Weapon.T7").value();
  // The later C5 column wins but takes the place of the earlier: 730 stands between C4 and C6.
  EXPECT_THAT(bundle.ToString(),
              StartsWith("{ 'C0': 700,'C1': 701,'C2': 702,'C3': 703,'C4': 704,'C5': 730,'C6': 706,"));
  EXPECT_THAT(bundle.ToString(),
              testing::EndsWith("'C39': 739,'Damage': 5,'Type': Explosive,'Cooldown': 10 }"));
  EXPECT_EQ(bundle.ToString().find("'C30'"), std::string::npos);
  for (const auto& [column, value] : {std::pair("C39", 739.0f), {"C5", 730.0f}, {"Damage", 5.0f}}) {
    ASSERT_NE(bundle.TryGetValue(column), nullptr) << column;
    EXPECT_EQ(*bundle.TryGetValue(column), BalanceValue(value)) << column;
  }
  EXPECT_EQ(bundle.TryGetValue("C40"), nullptr);
  // Damage goes from 5 to 5 + 5 * 1 = 10 and Cooldown from 10 to 10 + 10 * 0.5 = 15. C1 has a
  // modifier but no column spec, so it stays 701.
  db.ApplyModifiers(bundle, *db.TryGetModifier("Weapon.T7"));
  EXPECT_EQ(*bundle.TryGetValue("Damage"), BalanceValue(10.0f));
  EXPECT_EQ(*bundle.TryGetValue("Cooldown"), BalanceValue(15.0f));
  EXPECT_EQ(*bundle.TryGetValue("C1"), BalanceValue(701.0f));
}

TEST_F(BalanceDbTest, PassesOverBadTablesAndStopsAtARepeatedType) {
  // The missing file accounts for two of the four errors, and the good table after the bad ones is
  // still loaded.
  db.LoadSourceCSVs({"", "missing.csv", Table("Kind,X\na,1\n"), Table("Name,X\nGood,1\n")});
  EXPECT_THAT(TakeErrors(), ElementsAre("A provided path was null or empty", _, "Failed to open: missing.csv",
                                        "Could not find a Name / TypeName / ID column in table1.csv"));
  EXPECT_TRUE(db.HasBalance("Good"));

  EXPECT_THROW(db.LoadSourceCSVs({Table("Name,X\nA,1\nB,2\nA,3\n"), "later.csv"}), DuplicateTypeError);
  // The repeated A discards its whole table, B included, whereas a modifier read before the repeat
  // stays available.
  EXPECT_FALSE(db.HasBalance("B"));
  EXPECT_THROW(db.LoadModifierCSVs({Table("Name,X\nM,1\nM,2\n"), "later.csv"}), DuplicateTypeError);
  EXPECT_NE(db.TryGetModifier("M"), nullptr);
  // A table is opened only once the one before it is stored, so neither load came to the last.
  EXPECT_THAT(TakeErrors(), ElementsAre());
}

TEST_F(BalanceDbTest, AppliesTheModifiersThatFitToTheCallersBundleAlone) {
  db.LoadSourceCSVs({Table("Name,Damage,Cooldown,Extra\nWeapon.Gun,8,slow,1\n")});
  db.LoadModifierCSVs({Table("Name,Damage,Cooldown,Type,Extra\nWeapon.Gun.Up,0.5,-0.5,Cryo,1\n")});
  // Modifiers are looked up by exact type, with no fallback to a parent as for balance.
  EXPECT_EQ(db.TryGetModifier("Weapon.Gun.Up.More"), nullptr);
  // Weapon.Gun has no modifier and leaves no gap in the result, so the first entry is that of
  // Weapon.Gun.Up.
  const ModifierBundle& upgrade =
      *db.GetModifiers(std::array<Zamber::Symbol, 2>{"Weapon.Gun", "Weapon.Gun.Up"}).at(0);

  BalanceBundle gun = db.TryGetBalance("Weapon.Gun").value();
  db.ApplyModifiers(gun, upgrade);
  // Applying again builds on the changed value: Damage goes 8, 12, 18. Cooldown is text here, Type
  // has no function in its spec and Extra has no spec, so all three stay as they were.
  db.ApplyModifiers(gun, upgrade);
  EXPECT_EQ(gun.ToString(), "{ 'Damage': 18,'Cooldown': slow,'Extra': 1,'Type': Explosive }");
  EXPECT_THAT(BalanceOf("Weapon.Gun"), StartsWith("{ 'Damage': 8,"));

  // A bundle built by hand gets no defaults. The absent Damage is reported, yet Cooldown is still
  // changed, from 4 to 2.
  BalanceBundle partial("Weapon.Bow", {{"Type", std::string("Toxic")}, {"Cooldown", 4.0f}});
  MissingBalanceSource missing("Weapon.Ghost");
  db.ApplyModifiers(partial, upgrade);
  db.ApplyModifiers(missing, upgrade);
  // A category without a spec adds no error of its own; the two expected below come from the calls
  // before.
  db.ApplyModifiers(*db.CreateDefaultBalanceBundle("Tower"), upgrade);
  EXPECT_EQ(partial.ToString(), "{ 'Type': Toxic,'Cooldown': 2 }");
  EXPECT_THAT(TakeErrors(),
              ElementsAre("Failed to retrieve source value 'Damage'",
                          "Missing balance values for agent 'Weapon.Ghost'. ApplyModifiers failed."));
}

TEST_F(BalanceDbTest, ReportsGapsInProvidersAndSpecs) {
  // Lists a type as available but gives no balance for it.
  struct Forgetful final : IBalanceProvider {
    std::string ProviderName() const override { return "Forgetful"; }
    std::vector<Zamber::Symbol> AvailableTypes() const override { return {"Weapon.Lost"}; }
    std::optional<BalanceBundle> TryGetBalance(Zamber::Symbol) const override { return std::nullopt; }
  } provider;
  db.AddExternalBalanceProvider(provider);
  EXPECT_FALSE(db.HasBalance("Weapon.Lost"));
  EXPECT_FALSE(config.AddBalanceTableSpec(BalanceTableSpec("Weapon")));
  EXPECT_THAT(TakeErrors(),
              ElementsAre(StartsWith("This should not happen."), "Weapon already has a table spec."));

  // Only columns of the spec that the bundle lacks are named, in spec order with their types, so
  // Cooldown is left out.
  db.PrintMissing(BalanceBundle("Weapon.Gun", {{"Cooldown", 1.0f}}), provider);
  db.PrintMissing(BalanceBundle("Tower"), provider);
  EXPECT_THAT(TakeWarnings(),
              ElementsAre("Balance for <b>Weapon.Gun</b> from <b>Forgetful</b> is missing columns:\n"
                          " <b>Damage</b> (type: float), <b>Type</b> (type: string).",
                          "No balance table spec exists for category <b>\"Tower\"</b>."));
}

}  // namespace
}  // namespace Game::Balance
