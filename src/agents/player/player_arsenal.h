// The rules by which weapon cards unlock one another, and the cards that are unlocked so far.
#pragma once

#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "script/ordered_map.h"
#include "script/symbol.h"

namespace Game::Player {

// The card that a cell of the sheet names: AutoCannon.Base is Weapon.AutoCannon.Base.
Zamber::Symbol IntoMaybeCardSymbol(std::string_view text);
// The weapon of a card: all but its last segment, if it has several.
Zamber::Symbol IntoWeaponSymbol(Zamber::Symbol card);

struct Rule {
  // Weapon.Start.B <- ( Weapon.Start.A )
  std::string ToString() const;

  Zamber::Symbol Weapon;
  // The cards that must be unlocked first.
  std::vector<Zamber::Symbol> Conditions;
};

class PlayerArsenal {
 public:
  using Cards = std::vector<Zamber::Symbol>;

  // A later rule for a card takes the place of the earlier one.
  explicit PlayerArsenal(const std::vector<Rule>& rules = {});
  // From the rows of the sheet whose weapons are owned. A sheet that cannot be used is logged and gives no
  // rules.
  static PlayerArsenal Create(const std::string& filePath,
                              const std::unordered_set<Zamber::Symbol>& ownedWeapons);

  bool CanUnlock(Zamber::Symbol weapon) const;
  // Uses up the card's rule; `force` passes over its conditions.
  bool Unlock(Zamber::Symbol weapon, bool force = false);
  // The first cards that can be unlocked now, in the order of the rules.
  Cards GetUnlockableWeapons(int maxCount) const { return Unlockable(Unlocked, maxCount); }

  // False, with an error, when some rule can never be met starting from no cards.
  bool VerifyRules() const;
  std::string ToString() const;
  // Plays a small fixed set of rules through, and logs an error for every card that fails to come up.
  static void Test();

  OrderedMap<Zamber::Symbol, Rule> Rules;
  Cards Unlocked;

 private:
  Cards Unlockable(const Cards& unlocked, int maxCount) const;
};

}  // namespace Game::Player
