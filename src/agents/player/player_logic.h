// The board's side of the player: the wall, the weapon agents, and the cards that unlock and upgrade them.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "agents/agent.h"
#include "agents/player/player_arsenal.h"
#include "battle/session/session_params.h"

namespace Game::Player {

class PlayerLogic;

// A view of one of the player's weapons, which follows it when a card replaces its agent.
class PlayerWeapon {
 public:
  PlayerWeapon(const PlayerLogic& player, int agentIndex);

  Objects::Agent& Agent() const;
  // The weapon, without the card's name.
  Zamber::Symbol TypeName() const { return IntoWeaponSymbol(Agent().TypeName()); }
  float CooldownDuration() const { return GetBalance("Cooldown", kDefaultCooldown); }
  float CooldownRemaining() const { return Agent().ActionMap.GetTimeToNextActionEval("Fire"); }

  template <class T>
  T GetBalance(std::string_view key, T defaultError) const {
    const T* value = std::get_if<T>(Agent().balance()->TryGetValue(key));
    return value ? *value : defaultError;
  }

 private:
  static constexpr float kDefaultCooldown = 10;

  Ref<const PlayerLogic> player_;
  int agentIndex_;
};

enum class ChangeType { UnlockedNew, Upgraded };

// Held by Ref, so it must also be Tracked.
class IPlayerListener {
 public:
  virtual ~IPlayerListener() = default;

  // Below 0 after the blow that fells the wall, which is reported after the death.
  virtual void OnPlayerHealthChanged(int newHealth) = 0;
  virtual void OnPlayerDeath() = 0;
  virtual void OnPlayerWeaponChanged(const PlayerWeapon& weapon, ChangeType changeType) = 0;
};

// A card such as Weapon.AutoCannon.Base can carry a behaviour, which is an agent definition of that name, and
// a row of stat modifiers.
class PlayerLogic final : public Tracked {
 public:
  // Writes the wall's definition, spawns the wall and reads the unlock rules.
  static std::unique_ptr<PlayerLogic> Create(Board& board, const PlayerParameters& data);

  // Listens to the wall, and unlocks the first card on offer.
  void Start();
  void SetCurrenmtListener(IPlayerListener* listener) { Listener = listener; }

  std::vector<Zamber::Symbol> GetChoices(int maxCount) const {
    return Arsenal.GetUnlockableWeapons(maxCount);
  }
  // Spawns, replaces or upgrades the card's weapon. False when the rules refuse the card.
  bool Unlock(Zamber::Symbol weaponCard);

  bool CardHasBehaviour(Zamber::Symbol weaponCard) const;
  const Balance::ModifierBundle* GetCardStatModifier(Zamber::Symbol weaponCard) const;
  // The place of the card's weapon among those held, or -1.
  int FindWeaponIndex(Zamber::Symbol weaponCard) const;

  Vec3 Position() const { return Agent->Position(); }
  Vec3 Extents() const { return Agent->Body.Enabled() ? Agent->Body.Extents() : Vec3(1); }
  int HealthPoints() const { return Agent ? Agent->HealthTracker.HealthPoints : 0; }
  Zamber::RootEnv& RootEnv() const;

  Ref<Objects::Agent> Agent;  // the wall
  std::vector<PlayerWeapon> Weapons;
  PlayerArsenal Arsenal;
  int StartingHealth = 0;
  Ref<IPlayerListener> Listener;

 private:
  friend class PlayerWeapon;

  explicit PlayerLogic(Board& board) : board_(board) {}

  void EventHandler(Objects::Event evt);
  void Upgrade(int index, Zamber::Symbol card);
  void Announce(int index, ChangeType changeType);

  Board& board_;
  std::vector<Ref<Objects::Agent>> weaponAgents_;
};

}  // namespace Game::Player
