// One entry of the gift list. It pays once a profile, and opens its link.
#pragma once

#include <string>

#include "engine/core.h"
#include "foundation/widgets/ui_state_button.h"
#include "player/wallet/currency.h"

class InteractionGift final : public Component {
 public:
  void Initialize(int giftID, std::string currencyName, int giftAmount, std::string text, int isOnetime,
                  std::string giftLink);
  void OnClicked();
  Routine ShowClaimPopup();

  Ref<SceneObject> GiftIcon;   // holds the reward's icon
  Ref<SceneObject> CheckMark;  // part of the button's disabled look
  Asset<ObjectTemplate> currencyPrefab;
  float iconScale = 1;
  std::string link;
  std::string giftType;
  Ostrel::CurrencyTypes type = Ostrel::CurrencyTypes::GOLD;
  int amount = 0;
  int id = 0;
  bool onetime = false;
  Ref<Ostrel::Utils::UIStateButton> button;

 protected:
  void OnCreate() override;
};
