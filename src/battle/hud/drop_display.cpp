#include "battle/hud/drop_display.h"

#include "menus/icons/currency_icon_universal.h"
#include "menus/icons/exp_icon.h"

void DropDisplay::AddDropIcon(Ostrel::CurrencyTypes currency, int amount, std::string_view subID) {
  if (currency == Ostrel::CurrencyTypes::EXPERIENCE) {
    expIconPrefab->Instantiate<ExpIcon>(dropContainer).Setup(amount);
  } else {
    currencyPrefab->Instantiate<CurrencyIconUniversal>(dropContainer)
        .Setup(currency, amount, std::string(subID), true, 1);
  }
}

void DropDisplay::EmptyDropContainer() {
  for (SceneObject* icon : dropContainer->children()) icon->Destroy();
}
