// A star chest's chances and guarantee, with the choice between one chest and a bundle.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/canvas.h"
#include "foundation/assets/buckets.h"
#include "menus/popups/popup.h"
#include "player/wallet/currency.h"

// `gap` stands before the rarity's name, whose colour tag is left open.
std::string GuaranteeText(int chestsToGo, std::string_view gap, int rarity);

class StarChestInfoPopup final : public Ostrel::Popup {
 public:
  struct StarChestInfoPopupResult : Results {
    int chestsBought = 0;
  };

  // `id` names the chest's picture. The chances are in percent, from rarity 1 up.
  void Init(std::string_view id, std::string title, int guaranteedRarity, int claimCounter, int attempts,
            int costSingle, int costMany, Ostrel::CurrencyTypes costSingleCurrency,
            Ostrel::CurrencyTypes costManyCurrency, int bundleSize, std::span<const float> dropChanses);

  void OnBuySingleButtonPressed() { CloseWith(1, false); }
  void OnBuyManyButtonPressed() { CloseWith(buyManyAmount, false); }
  void ForceClose() override { CloseWith(buyManyAmount, true); }

  Asset<Ostrel::Utils::SpriteBucket> SpriteIcons;
  Ref<Text> titleText;
  Asset<Ostrel::Utils::SpriteBucket> chestSprites;
  Ref<Image> chestIcon;
  Ref<Text> guaranteedText;
  Ref<Text> buySingleText;
  Ref<Text> buyManyText;
  Ref<Text> costSingleButtonText;
  Ref<Text> costManyButtonText;
  Ref<Image> costSingleButtonIcon;
  Ref<Image> costManyButtonIcon;
  // Both have an entry for each rarity.
  std::vector<Ref<SceneObject>> dropChanceGOs;
  std::vector<Ref<Text>> dropChanceTexts;

 private:
  void CloseWith(int chestsBought, bool canceled);

  int buyManyAmount = 0;
};
