// For tests that follow a change made in the menus into the fight.
#pragma once

#include <gtest/gtest.h>

#include "battle/session/game_session_manager.h"
#include "battle/weapons/player_weapons.h"
#include "drive/driver.h"

// Starts the first stage, and gives the weapon that every battle begins with.
inline WeaponBase& CannonInNextBattle(Driver& driver) {
  EXPECT_TRUE(GameSessionManager::Instance().StartSession(0, 1));
  driver.Wait(0.1f);
  return *Ref(Ref(Scenes::FindFirst<PlayerWeapons>())->GetEquippedWeapon("Weapon.AutoCannon"));
}
