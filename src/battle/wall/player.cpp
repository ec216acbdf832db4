/*
 * Creates the wall with its weapons and scenery, applies the loadout's stats, and then settles
 * each hit, heal and spell of immunity. Hits pass through ReduceHealth, where charges, immunity
 * and damage reduction act in that order before any health is lost. Heals from buffs, bosses and
 * waves become a share of StartHealth and end in GainHealth. Changes are reported to the Listener,
 * if one is set.
 */
#include "battle/wall/player.h"

#include "battle/enemies/enemy.h"
#include "battle/weapons/player_weapons.h"
#include "foundation/sound/sound_manager.h"
#include "foundation/text/rounding.h"
#include "player/profile/player_profile.h"
#include "player/upgrades/weapon_buff.h"

namespace Game::NewPlayer {
namespace {

constexpr float kLowHealth = 0.25f;
constexpr float kWallHitVolume = 0.5f;

// Takes one of `charges`, if there is any.
bool Spend(int& charges) {
  if (charges < 1) return false;
  --charges;
  return true;
}

}  // namespace

void PlayWallHitSound() {
  PlaySoundFX(Random::Value() < 0.5f ? "WallHit01" : "WallHit02", nullptr, kWallHitVolume);
}

Player& Player::Instance() {
  if (!InstanceOf<Player>()) InitInstance();
  return *InstanceOf<Player>();
}

void Player::InitInstance() {
  SceneObject& object = SceneObject::Create("Player");
  Player& wall = object.Add<Player>();
  // Registered before the weapon is equipped, so that anything in there asking for Instance()
  // finds this wall instead of making a second one.
  InstanceOf<Player>() = wall;
  wall.PlayerWeapons = object.Add<::PlayerWeapons>();
  wall.PlayerWeapons->EquipWeapon(starterWeapon);

  for (const char* path : {"Commander/CommanderIngame", "Map/DoorLight"}) {
    if (const auto scenery = Resources::Load<ObjectTemplate>(path)) scenery->Instantiate(&object);
  }
}

void Player::Setup(int startHealth) {
  // The stats come first because the starting health below includes startHealthBonus.
  Ostrel::PlayerProfile::EnsureInitialized().loadouts->GetActiveLoadout().GetLoadoutSummary().ForEachStat(
      "Wall", [this](const std::string& stat, float value) { ApplyLoadoutStat(stat, value); });
  IsAlive = true;
  Health = StartHealth = startHealth + startHealthBonus;
}

void Player::ApplyLoadoutStat(std::string_view stat, float value) {
  static constexpr std::pair<std::string_view, int Player::*> kWholeStats[] = {
      {"health", &Player::startHealthBonus},        {"damage_reduction", &Player::damageReduction},
      {"immune_attacks", &Player::immuneAttacks},   {"reflect_attacks", &Player::reflectAttacks},
      {"immune_duration", &Player::immuneDuration},
  };
  for (const auto& [name, field] : kWholeStats) {
    // Values are added up, so several entries for one stat all count, each cut to a whole number
    // first.
    if (stat == name) this->*field += TruncateToInt(value);
  }
  // The loadout gives percentages: 5 becomes 0.05.
  if (stat == "heal_on_boss") healOnBossKill += value / 100;
  if (stat == "heal_on_wave") healOnWaveCompleted += value / 100;
}

void Player::ReduceHealth(int amount, Enemy* attacker) {
  // Reflecting does not block the hit, and it returns the amount before reduction: with 10 damage
  // and a reduction of 3, the attacker takes 10 and the wall loses 7.
  if (Spend(reflectAttacks) && attacker)
    attacker->TakeDamage(static_cast<float>(amount), 1, DamageTypes::REFLECT);
  if (Spend(immuneAttacks) || immunityIsActivated_) return;
  amount -= damageReduction;
  if (amount <= 0 || !IsAlive) return;

  Health -= amount;
  if (Health <= 0) {
    // The listener hears of the death while IsAlive is still true, and gets no health change for
    // the fatal hit.
    if (Listener) Listener->OnPlayerDeath();
    IsAlive = false;
    return;
  }

  PlayWallHitSound();
  if (Listener) Listener->OnPlayerHealthChanged(Health);
  // With a StartHealth of 200 this starts at 50 or below. Any earlier activation counts too, so it
  // cannot start a second time from here.
  if (HealthPercent() <= kLowHealth && numImmunityActivations_ == 0) ActivateImmunity();
}

void Player::ActivateImmunity() {
  if (immunityIsActivated_) return;
  immuneTimer_ = 0;
  ++numImmunityActivations_;
  immunityIsActivated_ = true;
}

void Player::OnFrame() {
  if (!immunityIsActivated_) return;
  immuneTimer_ += Time::Delta();
  immunityIsActivated_ = immuneTimer_ < static_cast<float>(immuneDuration);
}

void Player::GainHealth(int amount) {
  // Capped at the missing health: at 90 of 100, a heal of 25 adds 10.
  Health += std::min(amount, StartHealth - Health);
  if (Listener) Listener->OnPlayerHealthChanged(Health);
}

void Player::HealShare(float fraction) {
  // Fractions of a point are dropped: 0.05 of 130 is 6.5 and heals 6.
  GainHealth(TruncateToInt(fraction * static_cast<float>(StartHealth)));
}

void Player::ApplyIngameBuff(const WeaponBuff& buff) {
  if (buff.stat == "heal_amount") HealShare(buff.value / 100);
}

void Player::OnEnemyDied(const Enemy& enemy) {
  if (enemy.isBoss && healOnBossKill > 0) HealShare(healOnBossKill);
}

void Player::OnWaveCleared(int /*wave*/) {
  if (healOnWaveCompleted > 0) HealShare(healOnWaveCompleted);
}

// At once: a weapon that lived on until the end of the frame would fire into the emptied pools.
void Player::OnSessionEnded() { object().DestroyImmediate(); }

}  // namespace Game::NewPlayer
