/*
 * Supplies the sprite lookups and the buttons that store cards and popups have in common. Each
 * bucket is built through the resource cache under its own key, and the buttons hand back their
 * parts or wire them straight into a product.
 */
#include "content/menus/store/store_parts.h"

#include "content/menus/reward_icons.h"

namespace Content {

using namespace Theme;
using Ostrel::Utils::SpriteBucket;

namespace {

// The first of each pair is the key a product is looked up by, so it has to match the ID or icon
// name exactly.
constexpr std::pair<const char*, const char*> kGoodsArt[] = {
    {"gold_1", "Store/Gold1"},
    {"gold_2", "Store/Gold2"},
    {"gold_3", "Store/Gold3"},
    {"platinum_1", "Store/Platinum1"},
    {"platinum_2", "Store/Platinum2"},
    {"platinum_3", "Store/Platinum3"},
    {"energy_1", "Store/Energy1"},
    {"energy_2", "Store/Energy2"},
    {"energy_3", "Store/Energy3"},
    {"materials_2", "Store/BlackMarket"},
    {"chest_common", "Chests/StarCommon"},
    {"chest_rare", "Chests/StarRare"},
};

}  // namespace

Asset<SpriteBucket> StoreCurrencySprites() {
  return Resources::Cached("Menus/StoreCurrencySprites", [] {
    SpriteBucket bucket;
    // Goes through the enum's members, so a currency added there gets its entry without a change
    // here.
    for (const auto& currency : kEnumMembers<Ostrel::CurrencyTypes>) {
      bucket.entries.push_back(
          {CurrencySpriteName(currency.value), Sprite::Load(CurrencyArt(currency.value))});
    }
    return bucket;
  });
}

Asset<SpriteBucket> StoreGoodsSprites() {
  return Resources::Cached("Menus/StoreGoodsSprites", [] {
    SpriteBucket bucket;
    for (const auto& [name, art] : kGoodsArt) bucket.entries.push_back({name, Sprite::Load(art)});
    return bucket;
  });
}

// The icon and the amount start empty; whoever asks for the button fills them through the returned
// parts.
CostButtonParts CostButton(SceneObject& parent, std::string name, Color color) {
  const auto button = BlankButton(parent, std::move(name), color);
  return {button, IconWithText(*button->content, "Cost", {}, {}, kHeading)};
}

// Meant to be called once per product: a second call would point Price and CostIcon at the new
// button, and the first would no longer be updated.
Widget<UIStateButton> BuyButton(SceneObject& parent, StoreProduct& product) {
  const auto [button, cost] = CostButton(parent, "Buy");
  product.Price = cost.text;
  product.CostIcon = cost.icon;
  product.SpriteIcons = StoreCurrencySprites();
  return button.OnClick(product, &StoreProduct::OnButtonPurchase);
}

// Comes without a click handler, because the handlers for watching an ad belong to different
// types; the caller attaches its own.
Widget<UIStateButton> FreeForAdButton(SceneObject& parent) {
  const auto button = BlankButton(parent, "WatchAd", kGreen);
  IconWithText(*button->content, "Label", "Icons/Ui/Ad", "Free", kHeading);
  return button;
}

}  // namespace Content
