/*
 * Shows an amount of experience, and on a tap the description from the library's "EXPERIENCE" row.
 */
#include "menus/icons/exp_icon.h"

#include "foundation/text.h"
#include "menus/icons/currency_description.h"
#include "player/library/item_library.h"

void ExpIcon::Setup(int quantity) { Quantity->text = ToText(quantity); }

void ExpIcon::OnButtonPressed() {
  ShowDescriptionUnder(object(), Ostrel::ItemLibrary::instance().GetCurrencyInfo("EXPERIENCE").description);
}
