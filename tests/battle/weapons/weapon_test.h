// The fixtures of the weapons' tests.
#pragma once

#include <string_view>
#include <vector>

#include "battle/battle_test.h"

using Buffs = std::vector<WeaponBuff>;

// The shipped sheets.
class ArsenalTest : public BattleTest {
 protected:
  // Gives the player the weapon, such as "Mortar", at that level, and gives its library ID.
  static std::string Own(std::string_view name, int level = 1);
  static WeaponBase& Equip(std::string_view name, int level = 1);
  // Also lets the objects of the battle go.
  void EndBattle();
};

// An empty lane, and weapons with round numbers in place of the game's balance: DMG 100, DOT 10, AoE 2,
// Pierce 1, Bounces 2, Freeze 1, Duration 2 and DOT_Duration 1. Each fires once, half a second after it is
// armed, and has its first milestone at level 2 and its second at level 3.
class WeaponTest : public ArsenalTest {
 protected:
  static constexpr float kHealth = 10000;

  WeaponTest();

  // It never hits critically, and fires from the middle of the line.
  static WeaponBase& Arm(std::string_view name, const Buffs& buffs = {}, int level = 1);
  Enemy& Dummy(float x, float z, float health = kHealth) { return SpawnDummy({x, 0.5f, z}, health); }
  static float DamageTo(const Enemy& enemy) { return enemy.maxHealth - enemy.currentHealth; }
};
