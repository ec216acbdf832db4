// One currency of the top bar: the amount held, the time to the next free unit, and a button to buy more.
#pragma once

#include "engine/canvas.h"
#include "player/library/currency_info.h"

namespace Ostrel {

class CurrencyEntry final : public Component {
 public:
  void RefreshAmount();
  void OnBuyMoreButtonClicked();

  bool canBuyMore = false;
  Ref<Button> buyMoreButton;
  Ref<Text> quantityText;
  Ref<Text> timer;
  CurrencyTypes currencyType = CurrencyTypes::GOLD;

 protected:
  void OnCreate() override;

 private:
  CurrencyInfo info;
};

}  // namespace Ostrel
