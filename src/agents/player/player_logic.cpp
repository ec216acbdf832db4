/*
 * Puts the player's wall on the board and turns card unlocks into weapon agents. Create writes the
 * wall's definition, spawns it and loads the rules; Start then hooks the wall's events and unlocks
 * a first card. Unlock asks the arsenal, then upgrades the agent held for that weapon or spawns a
 * new one, and tells the listener. Weapons and weaponAgents_ grow together, so one index serves
 * both.
 */
#include "agents/player/player_logic.h"

#include <algorithm>

#include "agents/board/board.h"
#include "engine/core/log.h"

namespace Game::Player {
namespace {

using Zamber::Symbol;

const Symbol kWall = "Player.PlayerWall";

void DefineWall(Zamber::EnvTree& tree, const PlayerParameters& data) {
  const std::pair<std::string_view, Zamber::Value> fields[] = {
      {"Body.Shape", "Box"},
      {"Body.Size", data.WallSize},
      {"Body.Mass", 0.0f},
      {"Body.Stiffness", 1.0f},
      {"Body.Layer", "player"},
      {"Body.Trigger", false},
      {"Health.Amount", data.StartHealth},
      {"Health.AntiPierce", false},
  };
  // Each path hangs below the wall's own name, as in Player.PlayerWall.Body.Shape.
  for (const auto& [path, value] : fields)
    tree.Set(fmt::format("{}.{}", kWall.AsDottedString(), path), value);
}

}  // namespace

PlayerWeapon::PlayerWeapon(const PlayerLogic& player, int agentIndex)
    : player_(player), agentIndex_(agentIndex) {}

// Looked up by index on each call, so the view sees whatever agent Upgrade has put in that slot.
// An index out of range throws.
Objects::Agent& PlayerWeapon::Agent() const { return *player_->weaponAgents_.at(agentIndex_); }

std::unique_ptr<PlayerLogic> PlayerLogic::Create(Board& board, const PlayerParameters& data) {
  PlayerArsenal::Test();
  // The definition must be in the tree before the wall is spawned from it.
  DefineWall(board.RootEnv().Tree(), data);

  std::unique_ptr<PlayerLogic> player(new PlayerLogic(board));
  player->Agent = board.Spawn(kWall, data.Position);
  player->StartingHealth = data.StartHealth;
  // Without a loadout provider nothing counts as owned, so no row gives a rule and Start finds no
  // card to offer.
  const auto owned = data.LoadoutProvider ? data.LoadoutProvider->AvailableTypes() : std::vector<Symbol>();
  player->Arsenal = PlayerArsenal::Create(data.ProgressionRuleFile, {owned.begin(), owned.end()});
  return player;
}

void PlayerLogic::Start() {
  // Dropped first, so that a second Start does not deliver each event twice.
  Agent->OnEvent.Unsubscribe(*this);
  Agent->OnEvent.Subscribe(*this, &PlayerLogic::EventHandler);

  const std::vector<Symbol> choices = GetChoices(1);
  if (choices.empty()) {
    Log::Error("Could not find a starting weapon.");
  } else {
    Unlock(choices.front());
  }
}

void PlayerLogic::EventHandler(Objects::Event evt) {
  // Events that come while no listener is set are lost, not kept for a later one.
  if (!Listener) return;

  if (evt == Objects::Event::TookDamage) Listener->OnPlayerHealthChanged(HealthPoints());
  if (evt == Objects::Event::Died) Listener->OnPlayerDeath();
}

bool PlayerLogic::Unlock(Symbol weaponCard) {
  const bool hasBehaviour = CardHasBehaviour(weaponCard);
  if (!hasBehaviour && !GetCardStatModifier(weaponCard)) {
    Log::Error("{} is missing both a valid zamber definition and balance stats.", weaponCard);
    // The card's rule is still used up, but no weapon changes and the listener hears nothing.
    return Arsenal.Unlock(weaponCard);
  }
  // Asked before the board is touched, so a refused card leaves the weapons as they were.
  if (!Arsenal.Unlock(weaponCard)) return false;

  // Being held counts before having a behaviour: a second card with its own agent definition
  // replaces the weapon's agent and does not add another weapon.
  if (const int held = FindWeaponIndex(weaponCard); held >= 0) {
    Upgrade(held, weaponCard);
    Announce(held, ChangeType::Upgraded);
  } else if (hasBehaviour) {
    // A weapon's first card brings it as it is: any modifiers of that card are left out.
    const int index = static_cast<int>(Weapons.size());
    weaponAgents_.emplace_back(board_.Spawn(weaponCard, Position()));
    Weapons.emplace_back(*this, index);
    Announce(index, ChangeType::UnlockedNew);
  } else {
    // The card stays used up and the result is still true. With no agent spawned, the weapon's
    // next card is again treated as its first.
    Log::Error(
        "{} has no zamber behaviour. "
        "The first selected card for this weapon only has stat modifiers (no zamber associated).",
        IntoWeaponSymbol(weaponCard));
  }
  return true;
}

void PlayerLogic::Upgrade(int index, Symbol card) {
  // A reference to the slot, so the new agent lands at the same index and existing views follow
  // it.
  Ref<Objects::Agent>& weapon = weaponAgents_[index];
  if (CardHasBehaviour(card)) {
    // The new agent takes over the bundle, and with it every upgrade so far.
    board_.Despawn(*weapon, 0);
    weapon = board_.Spawn(card, weapon->Position(), weapon->balance());
  }
  // Applied after any replacement, so a card with both a behaviour and modifiers does both.
  if (const auto* modifier = GetCardStatModifier(card))
    RootEnv().ApplyModifier(*weapon->balance(), *modifier);
}

void PlayerLogic::Announce(int index, ChangeType changeType) {
  // A copy, since the listener may unlock more.
  if (Listener) Listener->OnPlayerWeaponChanged(PlayerWeapon(Weapons[index]), changeType);
}

bool PlayerLogic::CardHasBehaviour(Symbol weaponCard) const {
  const Zamber::EnvTree* node = RootEnv().Tree().FindLocalEnv(weaponCard);
  return node && node->IsAgentDefinition();
}

const Balance::ModifierBundle* PlayerLogic::GetCardStatModifier(Symbol weaponCard) const {
  return RootEnv().TryGetModifier(weaponCard);
}

int PlayerLogic::FindWeaponIndex(Symbol weaponCard) const {
  const Symbol weapon = IntoWeaponSymbol(weaponCard);
  // Weapon.AutoCannon.Rapid is cut to Weapon.AutoCannon, which matches an agent spawned from
  // Weapon.AutoCannon.Base.
  const auto found =
      std::ranges::find_if(weaponAgents_, [&](auto& agent) { return agent->TypeName().StartsWith(weapon); });
  return found != weaponAgents_.end() ? found - weaponAgents_.begin() : -1;
}

Zamber::RootEnv& PlayerLogic::RootEnv() const { return board_.RootEnv(); }

}  // namespace Game::Player
