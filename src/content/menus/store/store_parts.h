// The pictures and buttons that the store's page and popups share.
#pragma once

#include "content/ui/kit.h"
#include "foundation/assets/buckets.h"
#include "menus/store/store_product.h"

namespace Content {

Asset<Ostrel::Utils::SpriteBucket> StoreCurrencySprites();
// Packs by their ID, and chests by the catalog's "icon".
Asset<Ostrel::Utils::SpriteBucket> StoreGoodsSprites();

// A button that shows a currency and an amount.
struct CostButtonParts {
  Widget<UIStateButton> button;
  IconText cost;
};
CostButtonParts CostButton(SceneObject& parent, std::string name, Color color = Theme::kAmber);

// Shows the product's price, and buys it.
Widget<UIStateButton> BuyButton(SceneObject& parent, StoreProduct& product);
Widget<UIStateButton> FreeForAdButton(SceneObject& parent);

}  // namespace Content
