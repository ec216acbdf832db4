// The player's wall in a running battle: its health, its defences, and the object that carries the weapons.
#pragma once

#include <string_view>

#include "battle/session/listeners.h"
#include "engine/core.h"

class PlayerWeapons;
struct WeaponBuff;

namespace Game::NewPlayer {

class Player final : public Component {
 public:
  static constexpr const char* starterWeapon = "Weapon.AutoCannon";

  // Made on first use in each battle, armed with the starter weapon.
  static Player& Instance();

  // Applies the active loadout and fills the health.
  void Setup(int startHealth);
  // `attacker` may be null: there is then nobody to reflect the attack onto.
  void ReduceHealth(int amount, Enemy* attacker);
  // Does not revive a fallen wall.
  void GainHealth(int amount);
  void ApplyIngameBuff(const WeaponBuff& buff);
  void OnEnemyDied(const Enemy& enemy);
  void OnWaveCleared(int wave);
  void SetCurrenmtListener(IPlayerListener* listener) { Listener = listener; }
  void ActivateImmunity();
  void OnSessionEnded();

  float HealthPercent() const { return static_cast<float>(Health) / static_cast<float>(StartHealth); }

  int Health = 0;
  int StartHealth = 0;
  bool IsAlive = false;
  Ref<::PlayerWeapons> PlayerWeapons;
  Ref<IPlayerListener> Listener;

  // From the loadout. The heals are fractions of StartHealth, and the two counts run down as they are used.
  int startHealthBonus = 0;
  int damageReduction = 0;
  float healOnBossKill = 0;
  float healOnWaveCompleted = 0;
  int immuneAttacks = 0;
  int reflectAttacks = 0;
  int immuneDuration = 0;  // seconds, once a battle, when the health falls to a quarter

 protected:
  void OnFrame() override;

 private:
  static void InitInstance();

  void ApplyLoadoutStat(std::string_view stat, float value);
  void HealShare(float fraction);

  int numImmunityActivations_ = 0;
  bool immunityIsActivated_ = false;
  float immuneTimer_ = 0;
};

// One of the two thuds, at random.
void PlayWallHitSound();

}  // namespace Game::NewPlayer
