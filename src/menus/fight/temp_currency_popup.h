// The developer's till: each of its buttons grants a fixed amount of something.
#pragma once

#include <string_view>

#include "menus/popups/popup.h"
#include "player/wallet/currency.h"

namespace Ostrel {

class TempCurrencyPopup final : public Popup {
 public:
  struct GenericResult : Results {
    int resultID = 0;
  };

  void Initialize(Callback onComplete) override;
  void PopulateBlueprintList();

  void OnClickPurchaseGold() { Purchase(CurrencyTypes::GOLD); }
  void OnClickPurchasePlatinum() { Purchase(CurrencyTypes::PLATINUM); }
  void OnClickPurchaseTech() { Purchase(CurrencyTypes::TECH); }
  void OnClickPurchaseCP() { Purchase(CurrencyTypes::COMMAND_POINTS); }
  void OnClickPurchaseStamina() { Purchase(CurrencyTypes::STAMINA); }
  void OnClickPurchaseCrystals() { Purchase(CurrencyTypes::CRYSTALS); }
  void OnClickPurchaseBluePrints(std::string_view subtype) { Purchase(CurrencyTypes::BLUEPRINTS, subtype); }
  void OnClickPurchaseMaterials(std::string_view subtype) { Purchase(CurrencyTypes::MATERIALS, subtype); }
  void OnClickPurchaseExp();
  void OnClickClose();

  Asset<ObjectTemplate> blueprintBtnTemplate;  // has a state button on its root or below
  Ref<SceneObject> blueprintList;

 private:
  static void Purchase(CurrencyTypes currency, std::string_view subtype = {});
};

}  // namespace Ostrel
