#include "menus/icons/currency_icon_universal.h"

#include "foundation/text.h"
#include "menus/icons/currency_description.h"
#include "player/library/item_library.h"

using Ostrel::CurrencyTypes;

namespace {

void Choose(Ostrel::Utils::UI::UIDeck& deck, const std::string& state, const char* fallback) {
  deck.SetStateDeferred(deck.HasState(state) ? state : fallback);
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
  if (currency == CurrencyTypes::BLUEPRINTS) ShowBlueprintsWeapon();
  if (currency == CurrencyTypes::MATERIALS) Choose(*materialDeck, currencySubType, "unknown");
}

void CurrencyIconUniversal::OnButtonPressed() {
  ShowDescriptionUnder(object(),
                       DescribeCurrency(currency, currencySubType, Quantity->text, selectedStageID));
}

void CurrencyIconUniversal::ShowBlueprintsWeapon() {
  const auto* weapon = Ostrel::ItemLibrary::instance().GetLibraryItem<Ostrel::LibraryWeapon>(currencySubType);
  if (!weapon || !blueprintIconBucket->ContainsSprite(weapon->blueprintIconName())) return;
  blueprintIcon->sprite = blueprintIconBucket->Get(weapon->blueprintIconName());
  currencySubType = "BLUEPRINT_FILLED";
}
