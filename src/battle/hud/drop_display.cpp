/*
 * Makes the icon for one drop in the shared container, from a prefab of its own for experience and
 * from the currency prefab for the rest, and destroys the container's icons when it is to be
 * emptied.
 */
#include "battle/hud/drop_display.h"

#include "menus/icons/currency_icon_universal.h"
#include "menus/icons/exp_icon.h"

SceneObject& DropDisplay::AddDropIcon(Ostrel::CurrencyTypes currency, int amount, std::string_view subID) {
  if (currency == Ostrel::CurrencyTypes::EXPERIENCE) {
    auto& icon = expIconPrefab->Instantiate<ExpIcon>(dropContainer);
    icon.Setup(amount);
    return icon.object();
  }
  auto& icon = currencyPrefab->Instantiate<CurrencyIconUniversal>(dropContainer);
  icon.Setup(currency, amount, std::string(subID), true, 1);
  return icon.object();
}

void DropDisplay::EmptyDropContainer() {
  for (SceneObject* icon : dropContainer->children()) icon->Destroy();
}
