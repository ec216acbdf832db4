/*
 * Turns the two balance tables into enemy stats, joined by the type key in their "Name" columns.
 * ReadEnemyValues converts its rows to EnemyParams at once, while ReadEnemyResistances keeps its
 * rows raw. WithResistances later completes one kind by reading its raw row into a copy of its
 * values.
 */
#include "battle/enemies/enemy_params.h"

#include "foundation/csv/io.h"

namespace {

std::vector<CSV::Row> ReadRows(const char* path) {
  CSV::Sheet sheet = CSV::IO::Read(TextAssetFile(path));
  sheet.SetFirstRowAsHeader();
  return sheet.GetRows();
}

// The last three figures are percentages in the table and fractions in the result, so a "Dodge" of
// 25 becomes 0.25.
EnemyParams ValuesOf(const CSV::Row& row) {
  EnemyParams params{
      .Health = row.GetFloat("Health"),
      .Damage = row.GetInt("Damage"),
      .Burst = row.GetInt("Burst"),
      .Cooldown = row.GetFloat("Cooldown"),
      .Range = row.GetFloat("Range"),
      .AntiPierce = row.GetBool("AntiPierce"),
      .Speed = row.GetFloat("Speed"),
      .SpawnsOnDeath = row.GetString("SpawnsOnDeath"),
      .Flying = row.GetBool("Flying"),
      .selfHeal = row.GetFloat("self_healing") / 100,
      .sprintChance = row.GetFloat("sprint_chance") / 100,
      .dodgeChance = row.GetFloat("Dodge") / 100,
  };
  // The count is read only when there is something to spawn, and a negative one becomes 0.
  if (!params.SpawnsOnDeath.empty()) params.SpawnOnDeathCount = std::max(row.GetInt("SpawnsOnDeathCount"), 0);
  return params;
}

}  // namespace

EnemyTable ReadEnemyValues() {
  EnemyTable table;
  // Rows are stored by name, so a repeated name overwrites the earlier row.
  for (const CSV::Row& row : ReadRows("Balance/Enemy.Values.csv"))
    table[row.GetString("Name")] = ValuesOf(row);
  return table;
}

EnemyRows ReadEnemyResistances() {
  EnemyRows table;
  for (const CSV::Row& row : ReadRows("Balance/Enemy.Resistance.csv")) table[row.GetString("Name")] = row;
  return table;
}

// `params` is taken by value, so the caller's table entry keeps its empty resistances. Every
// resistance and immunity is overwritten and the other stats pass through.
EnemyParams WithResistances(EnemyParams params, const CSV::Row& row) {
  params.BallisticResistance = row.GetFloat("BallisticResistance");
  params.CryoResistance = row.GetFloat("CryoResistance");
  params.ElectricalResistance = row.GetFloat("ElectricalResistance");
  params.ToxicResistance = row.GetFloat("ToxicResistance");
  params.ExplosiveResistance = row.GetFloat("ExplosiveResistance");
  params.EnergyResistance = row.GetFloat("EnergyResistance");

  params.BallisticImmune = row.GetBool("BallisticImmune");
  params.CryoImmune = row.GetBool("CryoImmune");
  params.ElectricalImmune = row.GetBool("ElectricalImmune");
  params.ToxicImmune = row.GetBool("ToxicImmune");
  params.ExplosiveImmune = row.GetBool("ExplosiveImmune");
  params.EnergyImmune = row.GetBool("EnergyImmune");

  // Unlike the chances in ValuesOf, these stay in percent and are not divided by 100.
  params.KnockbackResistance = row.GetFloat("Res_Knockback");
  params.SlowResistance = row.GetFloat("Res_Slowed");
  params.FrozenResistance = row.GetFloat("Res_Frozen");
  params.StunResistance = row.GetFloat("Res_Stunned");
  params.ElectrifiedResistance = row.GetFloat("Res_Electrified");
  params.PoisonedResistance = row.GetFloat("Res_Poisoned");
  params.ShreddedResistance = row.GetFloat("Res_Shredded");
  params.DisruptedResistance = row.GetFloat("Res_Disrupted");
  return params;
}
