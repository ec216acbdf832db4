// The stats of a kind of enemy, and the two tables that they are read from.
#pragma once

#include <functional>
#include <map>
#include <string>

#include "foundation/csv/row.h"

struct EnemyParams {
  float Health = 0;
  int Damage = 0;
  int Burst = 0;  // shots in a row; 0 or less attacks singly
  float Cooldown = 0;
  float Range = 0;
  bool AntiPierce = false;
  float Speed = 0;

  // In percent, taken off the damage factor of a hit.
  float BallisticResistance = 0;
  float CryoResistance = 0;
  float ElectricalResistance = 0;
  float ToxicResistance = 0;
  float ExplosiveResistance = 0;
  float EnergyResistance = 0;

  std::string SpawnsOnDeath;
  int SpawnOnDeathCount = 0;
  bool Flying = false;

  // From 0 to 1.
  float selfHeal = 0;
  float sprintChance = 0;
  float dodgeChance = 0;

  bool BallisticImmune = false;
  bool CryoImmune = false;
  bool ElectricalImmune = false;
  bool ToxicImmune = false;
  bool ExplosiveImmune = false;
  bool EnergyImmune = false;

  // In percent, taken off the duration of a status effect.
  float KnockbackResistance = 0;
  float SlowResistance = 0;
  float FrozenResistance = 0;
  float StunResistance = 0;
  float ElectrifiedResistance = 0;
  float PoisonedResistance = 0;
  float ShreddedResistance = 0;
  float DisruptedResistance = 0;
};

// By type key, such as "Enemy.Walker".
using EnemyTable = std::map<std::string, EnemyParams, std::less<>>;
using EnemyRows = std::map<std::string, CSV::Row, std::less<>>;
// Planned spawns by type key.
using EnemyCounts = std::map<std::string, int, std::less<>>;

// The kinds that have a row in the values table, without their resistances.
EnemyTable ReadEnemyValues();
// The rows of the resistance table, as they stand.
EnemyRows ReadEnemyResistances();
// The values of a kind with the resistances of its row.
EnemyParams WithResistances(EnemyParams values, const CSV::Row& resistances);
