/*
 * Fills the popup for one star chest and reports the player's choice. Init sets the texts, icons
 * and chance rows, and keeps the bundle size for the buttons. Each way of closing shown here goes
 * through CloseWith, which hands over the result; nothing is paid or granted here.
 */
#include "menus/store/star_chest_info_popup.h"

#include "foundation/text.h"
#include "menus/icons/rarity_info.h"
#include "menus/store/store_cost.h"

std::string GuaranteeText(int chestsToGo, std::string_view gap, int rarity) {
  // The FF makes the rarity's colour opaque.
  return FormatText("{0} more until guaranteed{1}<color=#{2}FF>{3}", chestsToGo, gap,
                    RarityInfo::HexFromRarity(rarity), RarityInfo::RarityNameFromRarity(rarity));
}

void StarChestInfoPopup::Init(std::string_view id, std::string title, int guaranteedRarity, int claimCounter,
                              int attempts, int costSingle, int costMany,
                              Ostrel::CurrencyTypes costSingleCurrency,
                              Ostrel::CurrencyTypes costManyCurrency, int bundleSize,
                              std::span<const float> dropChanses) {
  buyManyAmount = bundleSize;
  titleText->text = std::move(title);
  chestIcon->sprite = chestSprites->Get(id);
  // With 10 attempts and a counter of 4, the text promises the rarity in 6 more.
  guaranteedText->text = GuaranteeText(attempts - claimCounter, " ", guaranteedRarity);

  buySingleText->text = "( Buy 1 )";
  buyManyText->text = "( Buy " + ToText(buyManyAmount) + " )";
  costSingleButtonText->text = ToText(costSingle);
  costManyButtonText->text = ToText(costMany);
  costSingleButtonIcon->sprite = SpriteIcons->Get(CurrencySpriteName(costSingleCurrency));
  costManyButtonIcon->sprite = SpriteIcons->Get(CurrencySpriteName(costManyCurrency));

  // Rows beyond the given chances count as 0 and are hidden, which also clears what an earlier
  // chest left there. Chances beyond the rows are ignored.
  for (std::size_t row = 0; row < dropChanceGOs.size(); ++row) {
    const float chance = row < dropChanses.size() ? dropChanses[row] : 0;
    dropChanceGOs[row]->SetActive(chance != 0);
    dropChanceTexts[row]->text = ToText(chance) + " %";
  }
}

void StarChestInfoPopup::CloseWith(int chestsBought, bool canceled) {
  StarChestInfoPopupResult result;
  result.chestsBought = chestsBought;
  result.wasCanceled = canceled;
  ClosePopup(result);
}
