/*
 * Sets up a reward icon by matching the currency and its sub-type to the states of two decks, with
 * a fallback picture for a name that no state has. Blueprints also look up their weapon for a
 * sprite of its own. A tap builds the description from the values that Setup stored and the amount
 * on display.
 */
#include "menus/icons/currency_icon_universal.h"

#include <algorithm>

#include "foundation/text.h"
#include "menus/icons/currency_description.h"
#include "player/library/item_library.h"

using Ostrel::CurrencyTypes;

namespace {

// A sub-type is saved in lower case ("materials:hat", "blueprints:weapon.autocannon"), while the decks and
// the library name things in their own case, so both are matched without regard to it.
void Choose(Ostrel::Utils::UI::UIDeck& deck, std::string_view state, const char* fallback) {
  const std::vector<std::string> states = deck.possibleStates();
  // An empty state matches nothing and so gets the fallback.
  const auto found = std::ranges::find_if(
      states, [&](const std::string& name) { return !state.empty() && EqualsIgnoreCase(name, state); });
  deck.SetStateDeferred(found != states.end() ? *found : fallback);
}

// The result points into the library's own list, and is null when no weapon has this ID.
const Ostrel::LibraryWeapon* WeaponOfBlueprints(std::string_view subType) {
  const auto& weapons = Ostrel::ItemLibrary::instance().weaponList;
  const auto found = std::ranges::find_if(
      weapons, [&](const Ostrel::LibraryWeapon& weapon) { return EqualsIgnoreCase(weapon.ID, subType); });
  return found != weapons.end() ? &*found : nullptr;
}

}  // namespace

void CurrencyIconUniversal::Setup(CurrencyTypes type, int quantity, std::string subType, bool animation,
                                  float scale) {
  animator->SetBool("Animate", animation);
  object().SetLocalScale(scale);
  currency = type;
  currencySubType = std::move(subType);
  Quantity->text = ToText(quantity);

  Choose(*currencyDeck, ToText(currency), "MISSING");
  // Comes after the sub-type is stored, since the weapon is looked up by it.
  if (currency == CurrencyTypes::BLUEPRINTS) ShowBlueprintsWeapon();
  if (currency == CurrencyTypes::MATERIALS) Choose(*materialDeck, currencySubType, "unknown");
}

void CurrencyIconUniversal::OnButtonPressed() {
  ShowDescriptionUnder(object(),
                       DescribeCurrency(currency, currencySubType, Quantity->text, selectedStageID));
}

void CurrencyIconUniversal::ShowBlueprintsWeapon() {
  const Ostrel::LibraryWeapon* weapon = WeaponOfBlueprints(currencySubType);
  // Without a weapon or a sprite, both the picture and the sub-type stay as they are.
  if (!weapon || !blueprintIconBucket->ContainsSprite(weapon->blueprintIconName())) return;
  blueprintIcon->sprite = blueprintIconBucket->Get(weapon->blueprintIconName());
  // Replaces the weapon's ID, so from here on a tap describes the "BLUEPRINT_FILLED" row. The ID
  // is gone after this, and the lookup has to come first.
  currencySubType = "BLUEPRINT_FILLED";
}
