/*
 * Each card here is built on one root object, which carries the background shape, the product
 * component and the widgets. A builder makes the widgets and stores references to them in the
 * component's fields, so the component can change a card without searching it. The two pack cards
 * share a common face, while the chest and the offers have layouts of their own. The public
 * functions wrap the builders in templates, and the offers come as a bucket with one template per
 * table row.
 */
#include "content/menus/store/store_cards.h"

#include "content/menus/reward_icons.h"
#include "content/menus/store/store_parts.h"
#include "menus/store/store_currency_item.h"
#include "menus/store/store_iap_item.h"
#include "menus/store/store_offer_item.h"
#include "menus/store/store_star_chest_item.h"

namespace Content {

using namespace Theme;

namespace {

constexpr float kInset = 16;

// What differs from one offer card to the next; the layout is the same for all of them.
struct OfferLook {
  const char* id;
  const char* art;
  const char* benefit;
  Color tint;
};

// Each row becomes one bucket entry under its id, so an offer that is not listed here has no card
// to be found.
constexpr OfferLook kOfferLooks[] = {
    {"offer_fastforward", "Store/OfferFastForward", "Speed up every battle, with no timer and no ads.",
     Color::Hex(0xe8742a)},
    {"offer_staminaspeed", "Store/OfferStaminaSpeed", "Stamina comes back ten times as fast, for good.",
     Color::Hex(0x22a884)},
};

// The component goes on the root itself, next to the shape, so the returned reference is all a
// builder needs to wire up the card.
template <class Item>
Item& MakeCard(SceneObject& root, const ShapeStyle& style) {
  NodeOf(root).Add<Shape>(style);
  return root.Add<Item>();
}

// The parts that the two kinds of pack store in differently named fields, so the caller assigns
// them.
struct PackFace {
  Widget<Image> picture;
  IconText amount;
  Node buttonPlace;
};

// Title and Icon belong to the shared product type and are set here; the rest is handed back.
PackFace BuildPackFace(SceneObject& card, StoreProduct& pack) {
  pack.Title = Label(card, "Title", "", kLabel.Sized(34)).Top(56, 12, kInset);
  // The title is 56 high and starts 12 below the top, so the showcase begins at 12 + 56 = 68.
  const Node showcase = Group(card, "Showcase").Fill({kInset, kInset, 68, kTapSize + kInset + 8});
  Glow(showcase, "Glow", kText.WithAlpha(0.3f)).Fill({.bottom = 30});
  // The pill below is 60 high and raised by 2, so a bottom inset of 68 leaves 6 between it and the
  // picture.
  const auto picture = Picture(showcase, "Picture").Fill({.top = 4, .bottom = 68});
  const auto pill = Panel(showcase, "Pill", Pill()).Bottom(60, 2, 24);
  const IconText amount = IconWithText(pill, "Amount", {}, {}, kLabel);
  pack.Icon = Group(showcase, "Icon");
  return {picture, amount, Group(card, "Buttons").Bottom(kTapSize, kInset, kInset)};
}

void BuildCurrencyPack(SceneObject& root) {
  auto& pack = MakeCard<StoreCurrencyItem>(root, Card());
  const PackFace face = BuildPackFace(root, pack);
  pack.packImage = face.picture;
  pack.packSprites = StoreGoodsSprites();
  pack.ItemIcon = face.amount.icon;
  pack.ItemQuantity = face.amount.text;

  // The two buttons fill the same place, and the deck decides which of them shows. The component
  // gets the deck so that it can switch them.
  pack.ButtonDeck = face.buttonPlace.Add<UIDeck>();
  BuyButton(Group(face.buttonPlace, "Purchase"), pack).Fill();
  FreeForAdButton(Group(face.buttonPlace, "Ad"))
      .Fill()
      .OnClick(pack, &StoreCurrencyItem::OnButtonWatchAdClick);

  // The frame and the badge start hidden and are listed together in DiscountObjects; one left out
  // of that list would stay hidden when the component shows the others.
  const auto frame = Panel(root, "SaleFrame", Outline(kAmber, 6, kRadius)).Hidden();
  const BadgeParts sale = Badge(root, "Sale", "", kRed);
  sale.badge.Around(Anchor::kTopRight, {-84, -108}, {160, 56}).Turned(-12).Hidden();
  sale.text->fontSize = 34;
  pack.DiscountText = sale.text;
  pack.DiscountObjects = {frame, sale.badge};
}

void BuildEnergyPack(SceneObject& root) {
  auto& pack = MakeCard<StoreIAPItem>(root, TintedCard(kBlue));
  const PackFace face = BuildPackFace(root, pack);
  pack.IAPIconImage = face.picture;
  // Read from the item just added, so this is the currency the item starts out with, and it is set
  // once, while the card is built.
  face.amount.icon->sprite = Sprite::Load(CurrencyArt(pack.ProductCurrencyType));
  pack.Quantity = face.amount.text;

  // The price is plain text with no currency icon beside it, which is why this button is not made
  // by BuyButton.
  const auto buy = BlankButton(face.buttonPlace, "Buy").Fill().OnClick(pack, &StoreIAPItem::OnButtonPurchase);
  pack.Price = Label(*buy->content, "Price", "", kHeading);
}

void BuildStarChest(SceneObject& root) {
  auto& chest = MakeCard<StoreStarChestItem>(root, TintedCard(kViolet.Shaded(0.8f)));
  chest.IAPSprites = StoreGoodsSprites();

  // The bottom inset is the button row's height plus one kInset below it and one above, so the tap
  // area ends before the buttons.
  const auto showcase = TapArea(root, "Showcase").Fill({.bottom = kTapSize + 2 * kInset});
  SceneObject& content = *showcase.OnClick(chest, &StoreStarChestItem::OnChestPressed)->content;
  Sunburst(content, "Rays", kText.WithAlpha(0.3f)).Centered({400, 400}, {0, 14});
  const auto picture = Picture(content, "Picture").Centered({270, 270}, {0, 18});
  Motion::Bob(picture);
  chest.ItemIcon = picture;
  chest.Title = Label(content, "Title", "", kHeading).Top(64, 14, kInset);
  // Only a picture: the handler sits on the whole showcase, so a tap anywhere in it does the same.
  Picture(content, "Info", "Icons/Ui/Info").At(Anchor::kTopRight, {-22, -88}, {64, 64});
  const auto plate = Panel(content, "Guarantee", Flat(kInk.WithAlpha(0.65f), 20)).Bottom(96, 0, kInset);
  chest.SubHeader = Label(plate, "Text", "", kLabel.Sized(32)).Fill(Insets::Sides(8, 0));

  const Node buttons = Group(root, "Buttons").Bottom(kTapSize, kInset, kInset);
  buttons.Row(12).StretchChildren().ShareEqually();
  chest.AdButton = FreeForAdButton(buttons).OnClick(chest, &StoreStarChestItem::OnButtonWatchAdClick);
  BuyButton(buttons, chest);
}

void BuildOffer(SceneObject& root, const OfferLook& look) {
  // The showcase starts at 24 and is 220 wide, so it ends at 244 and the text begins 24 further
  // on.
  constexpr float kTextLeft = 268;
  constexpr Vec2 kButton{250, kButtonSize.y};

  auto& offer = MakeCard<StoreOfferItem>(root, TintedCard(look.tint));
  const Node showcase = Group(root, "Showcase").At(Anchor::kLeft, {24, 0}, {220, 220});
  // Reaches 16 past the showcase, to 260, still 8 short of the text.
  Glow(showcase, "Glow", kText.WithAlpha(0.35f)).Fill(-16);
  Picture(showcase, "Picture", look.art).Fill(6);
  // The title takes the upper 40 percent of the card and the benefit the lower 60, so the two
  // cannot run into each other.
  offer.Title = Label(root, "Title", "", kTitle.Sized(50))
                    .Span({0, 0.6f}, {1, 1}, {kTextLeft, kMargin, kInset, 0})
                    .Aligned(Anchor::kLeft);
  // The right inset is the button's width, the gap to the card's edge and one more gap, so the
  // text stops before the button.
  Label(root, "Benefit", look.benefit, kBody.Sized(32))
      .Span({0, 0}, {1, 0.6f}, {kTextLeft, kButton.x + 2 * kGap, 0, kGap})
      .Aligned(Anchor::kLeft);

  const auto deck = Deck(root, "State").At(Anchor::kBottomRight, {-kGap, kGap}, kButton);
  offer.stateDeck = deck;
  BuyButton(Group(deck, "NotBought"), offer).Fill();
  const auto bought = Panel(deck, "Bought", Pill()).Fill(Insets::Sides(0, kInset));
  IconWithText(bought, "Label", "Icons/Ui/Check", "Bought");
}

}  // namespace

Asset<ObjectTemplate> CurrencyPackCard() { return MakeTemplate("CurrencyPack", BuildCurrencyPack); }

Asset<ObjectTemplate> EnergyPackCard() { return MakeTemplate("EnergyPack", BuildEnergyPack); }

Asset<ObjectTemplate> StarChestCard() { return MakeTemplate("StarChest", BuildStarChest); }

Asset<Ostrel::Utils::PrefabBucket> OfferCards() {
  Ostrel::Utils::PrefabBucket bucket;
  for (const OfferLook& look : kOfferLooks) {
    // The look is copied into the builder, which therefore does not depend on the loop. The key is
    // the offer's id; the template name is the same for all.
    bucket.entries.push_back(
        {look.id, MakeTemplate("Offer", [look](SceneObject& root) { BuildOffer(root, look); })});
  }
  return MakeAsset(std::move(bucket));
}

}  // namespace Content
