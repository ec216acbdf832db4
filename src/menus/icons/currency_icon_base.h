// A plainer reward icon, whose currency its template fixes.
#pragma once

#include <string>

#include "engine/canvas/text.h"
#include "menus/icons/currency_description.h"
#include "menus/menu_helpers.h"

class CurrencyIconBase final : public Component {
 public:
  // The first two children are the picture and the amount.
  void SetVisibility(bool visible) {
    object().child(0).SetActive(visible);
    object().child(1).SetActive(visible);
  }
  void SetQuantity(std::string quantity) { Quantity->text = std::move(quantity); }

  void OnButtonPressed() {
    ShowDescriptionUnder(object(), DescribeCurrency(Type, {}, Quantity->text, selectedStageID));
    PlayMenuClick();
  }

  Ref<Text> Quantity;
  Ostrel::CurrencyTypes Type = Ostrel::CurrencyTypes::GOLD;
  int selectedStageID = 0;
};
