/*
 * Sets up a currency pack's widget and sells the pack, either through a confirmed payment or for
 * an ad. Initialize must come first, since the cost, goods and ad option that the buttons use are
 * set there.
 */
#include "menus/store/store_currency_item.h"

#include "foundation/text.h"
#include "menus/menu_helpers.h"
#include "menus/store/pack_discounts.h"
#include "player/save/save_file.h"

void StoreCurrencyItem::Initialize(std::string id, std::string_view type, std::string_view cost,
                                   std::string title, int quanity, CurrencyIconUniversal& icon,
                                   int discountPercentage) {
  // Cost and type are parsed before any field that shows on screen, so a malformed one throws with
  // the labels untouched.
  const StoreCost price = StoreCost::Parse(cost);
  ProductCurrencyType = ParseEnum<Ostrel::CurrencyTypes>(type, LetterCase::Ignore);
  PurchaseQuantity = quanity;
  ID = std::move(id);
  Title->text = std::move(title);
  SetCost(price);
  hasAdCost = price.extra == "ad";
  // Needs ID and hasAdCost, because it at once chooses between the ad and purchase buttons.
  ListenForAds();

  if (discountPercentage > 0) {
    for (const auto& part : DiscountObjects) part->SetActive(true);
    DiscountText->text = ToText(discountPercentage) + "% off";
  }

  CoverPictureWith(icon);
  ItemQuantity->text = ToText(quanity);
  ItemIcon->sprite = SpriteIcons->Get(CurrencySpriteName(ProductCurrencyType));
  // "gold_2_discount" looks up "gold_2", so a discount shares its regular pack's picture.
  const auto ownPicture = packSprites->Get(RegularPackID(ID));
  packImage->sprite = ownPicture ? ownPicture : ItemIcon->sprite;
}

void StoreCurrencyItem::OnButtonPurchase() {
  if (CanAfford()) {
    const std::string name = DisplayName(ProductCurrencyType);
    AskToConfirm("Buy " + name,
                 FormatText("Are you sure you want to buy {0} {1}", PurchaseQuantity, name + "?"));
  } else {
    ShowNotEnough(DisplayName(CostCurrencyType));
  }
  PlayMenuClick();
}

void StoreCurrencyItem::OnRewardedVideoWatched() {
  const Ostrel::Exchange exchange;
  AdWatched();
  UpdatePurchaseButtonState();
  GrantGoods();
}
