// The reward icon of every list, preview and store: a currency's picture and an amount.
#pragma once

#include <string>

#include "engine/animation/animator.h"
#include "engine/canvas.h"
#include "foundation/assets/buckets.h"
#include "foundation/widgets/ui_deck.h"
#include "player/wallet/currency.h"

class CurrencyIconUniversal final : public Component {
 public:
  void Setup(Ostrel::CurrencyTypes type, int quantity, std::string subType = {}, bool animation = false,
             float scale = 1);
  // It keeps its place in a layout either way.
  void SetVisibility(bool visible) { contentCanvasGrp->alpha = visible ? 1 : 0; }
  void OnButtonPressed();

  Ref<Text> Quantity;
  Ref<Ostrel::Utils::UI::UIDeck> currencyDeck;  // a state a currency, and "MISSING"
  Ref<Ostrel::Utils::UI::UIDeck> materialDeck;  // a state a gear slot, and "unknown"
  Ref<Image> blueprintIcon;
  Asset<Ostrel::Utils::SpriteBucket> blueprintIconBucket;
  Ref<CanvasGroup> contentCanvasGrp;
  Ref<Animator> animator;

  Ostrel::CurrencyTypes currency = Ostrel::CurrencyTypes::GOLD;
  std::string currencySubType;
  int selectedStageID = 0;  // whose chances a star icon describes

 private:
  void ShowBlueprintsWeapon();
};
