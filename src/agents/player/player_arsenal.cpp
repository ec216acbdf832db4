/*
 * Keeps the rules by which weapon cards become available, each naming a card and the cards that
 * must be unlocked before it. Create reads them from a CSV file, for owned weapons only. Unlocking
 * moves a card out of Rules and into Unlocked, which in turn can meet the conditions of other
 * rules. VerifyRules plays this through on a list of its own to find the rules that can never be
 * met.
 */
#include "agents/player/player_arsenal.h"

#include <algorithm>
#include <ranges>

#include <fmt/ranges.h>

#include "engine/core/log.h"
#include "foundation/csv/io.h"

namespace Game::Player {
namespace {

using Zamber::Symbol;
using Cards = PlayerArsenal::Cards;

constexpr int kCardsOnOffer = 3;

bool Has(const Cards& cards, Symbol card) { return std::ranges::count(cards, card) > 0; }

// A rule without conditions is met from the start, which is what gets a progression going.
bool IsMet(const Rule& rule, const Cards& unlocked) {
  return std::ranges::all_of(rule.Conditions, [&](Symbol condition) { return Has(unlocked, condition); });
}

// The caller gets an empty arsenal, in which nothing can be unlocked, and the log tells why.
PlayerArsenal Refuse(std::string_view problem, std::string_view filePath) {
  Log::Error("{}: {}", problem, filePath);
  return PlayerArsenal();
}

// One indented line for each item.
template <class Items, class Text>
std::string Listed(const Items& items, Text text) {
  std::string lines;
  // std::invoke lets `text` be a pointer to a member function, as ToString and VerifyRules pass
  // it.
  for (const auto& item : items) lines += fmt::format("  {}\n", std::invoke(text, item));
  return lines.empty() ? "  None\n" : lines;
}

}  // namespace

// Both "A.B" and "Weapon.A.B" become Weapon.A.B, so a sheet may leave the prefix out.
Symbol IntoMaybeCardSymbol(std::string_view text) {
  return text.starts_with("Weapon.") ? std::string(text) : fmt::format("Weapon.{}", text);
}

// The weapon's symbol is the card's, one shorter; a symbol of length 1 stays whole.
Symbol IntoWeaponSymbol(Symbol card) { return card.Prefix(std::max(1, card.Length() - 1)); }

std::string Rule::ToString() const {
  std::string text = Weapon.AsDottedString() + " <- ( ";
  for (const Symbol condition : Conditions) text += condition.AsDottedString() + " ";
  return text + ")";
}

PlayerArsenal::PlayerArsenal(const std::vector<Rule>& rules) {
  for (const Rule& rule : rules) Rules.Set(rule.Weapon, rule);
}

PlayerArsenal PlayerArsenal::Create(const std::string& filePath,
                                    const std::unordered_set<Symbol>& ownedWeapons) {
  TextAssetFile file(filePath);
  if (!file.IsOpen()) return Refuse("Could not open CSV", filePath);

  // Every cell is a name, so the reader's guess at a header would hang on an empty cell in the first rule.
  CSV::Sheet sheet = CSV::IO::Read(file);
  sheet.SetFirstRowAsHeader();
  if (std::ranges::count(sheet.Header, "Weapon") == 0) {
    return Refuse("Missing 'Weapon' column (the name of the weapon to unlock) in", filePath);
  }
  // A lazy view of sheet.Header rather than a copy, so the header must stay as it is while the
  // rows are read.
  auto conditionColumns =
      std::views::filter(sheet.Header, [](const auto& name) { return name.starts_with("Condition"); });
  if (conditionColumns.empty()) return Refuse("Missing \"Contition\" columns in", filePath);

  std::vector<Rule> rules;
  for (const CSV::Row& row : sheet.GetRows()) {
    const Symbol card = IntoMaybeCardSymbol(row.GetString("Weapon"));
    // Conditions that name a skipped card remain in the other rules, and VerifyRules lists the
    // rules that this puts out of reach.
    if (!ownedWeapons.contains(IntoWeaponSymbol(card))) continue;

    rules.push_back({card});
    for (const std::string& column : conditionColumns) {
      const std::string condition = row.GetString(column);
      // An empty cell means no condition here; converted, it would become "Weapon.", a card to
      // wait for.
      if (!condition.empty()) rules.back().Conditions.push_back(IntoMaybeCardSymbol(condition));
    }
  }
  // A sheet in which no row belongs to an owned weapon is refused too.
  return rules.empty() ? Refuse("Empty weapon list", filePath) : PlayerArsenal(rules);
}

// False for a card that is already unlocked, since its rule is gone.
bool PlayerArsenal::CanUnlock(Symbol weapon) const {
  const Rule* rule = Rules.Find(weapon);
  return rule && IsMet(*rule, Unlocked);
}

bool PlayerArsenal::Unlock(Symbol weapon, bool force) {
  // Forcing skips the conditions but still needs a rule to erase, so no card is unlocked twice
  // through here. The erasing comes last, so that a refused card keeps its rule.
  if (!(force || CanUnlock(weapon)) || !Rules.Erase(weapon)) return false;

  Unlocked.push_back(weapon);
  return true;
}

// Works on the list it is given, not on the member, so that VerifyRules can try out a progression
// without changing the arsenal.
Cards PlayerArsenal::Unlockable(const Cards& unlocked, int maxCount) const {
  Cards cards;
  for (const auto& [card, rule] : Rules) {
    if (std::ssize(cards) < maxCount && !Has(unlocked, card) && IsMet(rule, unlocked)) cards.push_back(card);
  }
  return cards;
}

// Starts with nothing unlocked, whatever Unlocked holds, so it judges an arsenal from which no
// card has been taken yet. With rules A, B after A, and C after D, the rounds reach A, then B,
// then nothing, and C is reported.
bool PlayerArsenal::VerifyRules() const {
  Cards reached;
  // Each round adds only cards not reached before, so the loop ends. The limit on a round does not
  // change the outcome, as reaching more cards never breaks a condition.
  for (Cards next; !(next = Unlockable(reached, kCardsOnOffer)).empty();) {
    reached.insert(reached.end(), next.begin(), next.end());
  }
  if (std::ssize(reached) == Rules.size()) return true;

  std::vector<Rule> unreached;
  for (const auto& [card, rule] : Rules) {
    if (!Has(reached, card)) unreached.push_back(rule);
  }
  Log::Error("Rules with unsatisfiable conditions:\n{}", Listed(unreached, &Rule::ToString));
  return false;
}

std::string PlayerArsenal::ToString() const {
  return fmt::format("Progression Rules:\n{}Unlocked:\n{}Available:\n{}",
                     Listed(std::views::values(Rules), &Rule::ToString),
                     Listed(Unlocked, &Symbol::AsDottedString),
                     Listed(GetUnlockableWeapons(kCardsOnOffer), &Symbol::AsDottedString));
}

void PlayerArsenal::Test() {
  constexpr int kAllCards = 100;
  const Symbol startA = "Weapon.Start.A", startB = "Weapon.Start.B", startC = "Weapon.Start.C";
  const Symbol aa = "Weapon.A.A", ab = "Weapon.A.B", ba = "Weapon.B.A";
  PlayerArsenal arsenal(
      {{startA}, {startB, {startA}}, {startC, {startB}}, {aa, {startA}}, {ab, {aa}}, {ba, {aa, startC}}});

  // Each step holds the cards that must be on offer, then the one to unlock before the next step.
  // B.A shows up only in the last, once both A.A and Start.C are unlocked.
  const std::pair<Cards, Symbol> steps[] = {
      {{startA}, startA}, {{startB, aa}, startB}, {{startC, aa}, aa},
      {{startC, ab}, ab}, {{startC}, startC},     {{ba}, ba},
  };
  for (const auto& [expected, unlockedNext] : steps) {
    const Cards got = arsenal.GetUnlockableWeapons(kAllCards);
    for (const Symbol card : expected) {
      if (Has(got, card)) continue;
      Log::Error(fmt::format("Failed test.\n  Expected {}\n  Got {}", fmt::join(expected, ", "),
                             fmt::join(got, ", ")));
    }
    arsenal.Unlock(unlockedNext);
  }
}

}  // namespace Game::Player
