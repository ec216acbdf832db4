/*
 * Assembles the store page around one ShopMenu: first the templates and sprites it needs to make
 * cards, then the scrolling list whose empty grids it receives as places to put them. No card is
 * made here. Grids and sections fit their height to what they hold, so the list grows as cards
 * arrive.
 */
#include "content/menus/store/store_page.h"

#include "content/menus/reward_icons.h"
#include "content/menus/store/store_cards.h"
#include "content/menus/store/store_parts.h"
#include "menus/scroll_to_scene_object.h"

namespace Content {

using namespace Theme;

namespace {

constexpr float kListWidth = 1080 - 2 * kMargin;
constexpr float kPackHeight = 460;

// A heading over a grid of cards; gives the grid.
Node AddSection(SceneObject& list, std::string name, std::string heading, int columns, float cardHeight) {
  // The height of 0 is only a start; FitHeight replaces it with that of the heading and the cards.
  const Node section = Group(list, std::move(name)).Size(kListWidth, 0).Column(12, Anchor::kTop).FitHeight();
  SectionTitle(section, "Heading", std::move(heading));
  // Adding one gap before dividing makes the cards and the gaps between them fill the width
  // exactly. With a width of 1000, a gap of 20 and 3 columns: 1020 / 3 - 20 = 320, and 3 * 320 + 2
  // * 20 = 1000.
  const float cardWidth = (kListWidth + kGap) / static_cast<float>(columns) - kGap;
  const Node cards = Group(section, "Cards").Size(kListWidth, 0);
  cards.Grid({cardWidth, cardHeight}, kGap, columns).FitHeight();
  // With four cards in three columns, the fourth stands in the middle instead of at the left.
  cards.object().Get<GridLayout>()->centerLastRow = true;
  return cards;
}

Node BuildNoProductsNotice(SceneObject& section) {
  const Node notice = Group(section, "Unavailable").Size(kListWidth, 150);
  IconWithText(Panel(notice, "Well", Well()), "Message", "Icons/Ui/Warning",
               "Energy packs are not available right now.", kBody.In(kTextDim));
  return notice;
}

// A child of the page and not of the list, so it stays put while the list scrolls.
Node BuildLoadingOverlay(SceneObject& page) {
  const Node overlay = Group(page, "Loading");
  Motion::FadeIn(Scrim(overlay));
  const auto window = Panel(overlay, "Window", Window()).Centered({680, 520});
  Motion::PopIn(window);
  Sunburst(window, "Rays", kBlue.WithAlpha(0.7f)).Centered({380, 380}, {0, 56});
  Motion::Pulse(Picture(window, "Icon", "Icons/Ui/Shop").Centered({200, 200}, {0, 56}));
  Label(window, "Text", "Contacting the store...", kHeading).Bottom(80, 48, kMargin);
  return overlay.Hidden();
}

}  // namespace

ShopMenu& BuildStorePage(SceneObject& page) {
  auto& shop = page.Add<ShopMenu>();
  shop.storeItemHandler = page.Add<Ostrel::StoreItemHandler>();
  shop.currencyPrefab = RewardIconTemplate();
  shop.IAPSprites = StoreGoodsSprites();
  shop.IAPItemPrefab = EnergyPackCard();
  shop.CurrencyItemPrefab = CurrencyPackCard();
  shop.StarChestItemPrefab = StarChestCard();
  shop.OfferPrefabBucket = OfferCards();

  const ScrollParts list = ScrollList(page, "List");
  list.content.Column(kMargin, Anchor::kTop, {.top = kGap, .bottom = 2 * kMargin}).FitHeight();
  auto& scroller = page.Add<ScrollToSceneObject>();
  scroller.scrollRect = list.view;
  scroller.content = list.content;
  scroller.scrollDuration = 0.3f;

  // The order of these calls is the order of the sections down the page.
  shop.OffersContent = AddSection(list.content, "Offers", "Special Offers", 1, 250);
  shop.StarChestContent = AddSection(list.content, "Chests", "Star Chests", 2, 600);
  shop.BlackMarketContent = AddSection(list.content, "BlackMarket", "Black Market", 3, kPackHeight);
  shop.GoldContent = AddSection(list.content, "Gold", "Gold", 3, kPackHeight);
  shop.PlatinumContent = AddSection(list.content, "Platinum", "Platinum", 3, kPackHeight);
  shop.InAppPurchaseContent = AddSection(list.content, "Energy", "Energy", 3, kPackHeight);
  // The field holds the grid, so its parent is the section. Placed there, the notice follows the
  // grid in the column instead of taking a card's cell, which relies on AddSection keeping the
  // grid directly under the section.
  shop.noProductsNotice = BuildNoProductsNotice(*shop.InAppPurchaseContent->parent());
  // Added last, so it lies over the list.
  shop.LoadingScreen = BuildLoadingOverlay(page);
  return shop;
}

}  // namespace Content
