/*
 * Builds the contents of three popups inside a common closable frame. The chest popup is wired
 * field by field, as it offers two purchases with separate prices. The two refills share one
 * template function, which puts a product component on the frame's body and returns it for the
 * popup to keep.
 */
#include "content/menus/store/store_popups.h"

#include "content/menus/popups.h"
#include "content/menus/reward_icons.h"
#include "content/menus/store/store_parts.h"
#include "menus/icons/rarity_info.h"
#include "menus/menu_helpers.h"
#include "menus/store/refill_popups.h"
#include "menus/store/star_chest_info_popup.h"

namespace Content {

using namespace Theme;

namespace {

// The title is left empty, and callers store frame.title where their component can set it. The
// close handler holds the popup by reference, so the popup has to live as long as the frame can be
// closed.
PopupFrame ClosableFrame(SceneObject& root, Ostrel::Popup& popup, Vec2 size) {
  const PopupFrame frame = FramedPopup(root, "", size);
  frame.OnClose(popup, [&popup] {
    PlayMenuClick();
    popup.ForceClose();
  });
  return frame;
}

// Adds one row and appends to both lists in step, so rarity 1 is found at index 0 of each, rarity
// 2 at index 1, and so on.
void AddChanceRow(SceneObject& table, StarChestInfoPopup& popup, int rarity) {
  const std::string name = RarityInfo::RarityNameFromRarity(rarity);
  const Color color = RarityInfo::ColorFromRarity(rarity);
  // The row takes only 24 percent of the rarity's colour, and the gem takes it in full.
  const auto row = Panel(table, name, Flat(Lerp(kNight, color, 0.24f), 18));
  // A square of 34 turned by 45 degrees is a diamond about 48 wide.
  Panel(row, "Gem", Glossy(color, 8)).Around(Anchor::kLeft, {48, 0}, {34, 34}).Turned(45);
  Label(row, "Name", name).Span({0, 0}, {0.6f, 1}, {.left = 96}).Aligned(Anchor::kLeft);
  popup.dropChanceGOs.emplace_back(row.object());
  popup.dropChanceTexts.push_back(
      Label(row, "Chance").Span({0.6f, 0}, {1, 1}, {.right = kMargin}).Aligned(Anchor::kRight));
}

void BuildChestInfo(SceneObject& root, StarChestInfoPopup& popup) {
  const PopupFrame frame = ClosableFrame(root, popup, {940, 1380});
  popup.titleText = frame.title;
  popup.SpriteIcons = StoreCurrencySprites();
  popup.chestSprites = StoreGoodsSprites();

  // The body is laid out from the top down: showcase 0 to 320, guarantee 330 to 406, heading 420
  // to 492, table from 498. The table stops 200 above the bottom, which leaves 16 over the
  // choices, 184 high.
  const Node showcase = Group(frame.body, "Showcase").Top(320);
  Sunburst(showcase, "Rays", kViolet.WithAlpha(0.6f)).Centered({420, 420});
  const auto chest = Picture(showcase, "Chest").Centered({310, 310});
  Motion::Bob(chest);
  popup.chestIcon = chest;
  popup.guaranteedText =
      Label(Panel(frame.body, "Guarantee", Pill()).Top(76, 330, 40), "Text", "", kLabel.Sized(38));

  SectionTitle(Group(frame.body, "Heading").Top(72, 420), "Title", "Chances");
  const auto table = Panel(frame.body, "Chances", Well()).Fill({.top = 498, .bottom = 200});
  table.Column(8, Anchor::kTop, Insets::All(14)).StretchChildren().ShareEqually();
  // Must run upwards from 1 without a gap, since the rows' positions in the popup's lists stand
  // for the rarities. The rows share the table's height, so a higher maxRarity makes them lower,
  // not the table taller.
  for (int rarity = 1; rarity <= RarityInfo::maxRarity; ++rarity) AddChanceRow(table, popup, rarity);

  const Node choices = Group(frame.body, "Choices").Bottom(184).Row(kMargin).StretchChildren().ShareEqually();
  // Writes the new widgets into the popup fields passed by reference, and gives back the button
  // because each choice has its own handler. BuyButton would not do here, as it binds a single
  // price to a single product.
  const auto addChoice = [&](std::string name, Ref<Text>& caption, Ref<Text>& price, Ref<Image>& icon) {
    const Node choice = Group(choices, std::move(name));
    caption = Label(choice, "Caption", "", kLabel.In(kTextDim)).Top(54);
    const auto [button, cost] = CostButton(choice, "Buy");
    price = cost.text;
    icon = cost.icon;
    return button.Bottom(kButtonSize.y);
  };
  addChoice("Single", popup.buySingleText, popup.costSingleButtonText, popup.costSingleButtonIcon)
      .OnClick(popup, &StarChestInfoPopup::OnBuySingleButtonPressed);
  addChoice("Bundle", popup.buyManyText, popup.costManyButtonText, popup.costManyButtonIcon)
      .OnClick(popup, &StarChestInfoPopup::OnBuyManyButtonPressed);
}

// Item has to be a StoreProduct that also has an AdButton and OnAdButtonPressed. The popup is only
// closed from here; the product logic sits in the item on the frame's body.
template <class Item>
Item& BuildRefill(SceneObject& root, Ostrel::Popup& popup, std::string pitch) {
  const PopupFrame frame = ClosableFrame(root, popup, {900, 840});
  auto& item = frame.body.Add<Item>();
  item.Title = frame.title;

  // Leaves room at the bottom for the button row and a margin above it.
  const auto well = Panel(frame.body, "Showcase", Well()).Fill({.bottom = kButtonSize.y + kMargin});
  Sunburst(well, "Rays", kAmber.WithAlpha(0.45f)).Centered({400, 400}, {0, 50});
  // The group keeps the icon's normal size and is scaled as a whole, so everything inside the icon
  // grows by the same 1.5 and its own layout stays as it is.
  const Node enlarged = Group(well, "Enlarged").Centered(kRewardIconSize, {0, 50});
  enlarged.object().SetLocalScale(1.5f);
  item.Icon = RewardIcon(enlarged, "Icon");
  Label(well, "Pitch", std::move(pitch), kBody).Bottom(96, kGap, kMargin);

  const Node buttons = Group(frame.body, "Buttons").Bottom(kButtonSize.y).Row(kMargin);
  item.AdButton = FreeForAdButton(buttons).OnClick(item, &Item::OnAdButtonPressed);
  BuyButton(buttons, item);
  return item;
}

// The popup keeps the item, which is otherwise known only to the body and its buttons.
void BuildStaminaRefill(SceneObject& root, BuyStaminaPopup& popup) {
  popup.staminaItem = BuildRefill<StoreStaminaItem>(root, popup, "Get your crew back on the wall.");
}

void BuildTechRefill(SceneObject& root, BuyTechPopup& popup) {
  popup.techItem = BuildRefill<StoreTechItem>(root, popup, "Tech pays for research in the armory.");
}

}  // namespace

void RegisterStorePopups() {
  RegisterPopup("StarChestInfoPopup", BuildChestInfo);
  RegisterPopup("BuyStaminaPopup", BuildStaminaRefill);
  RegisterPopup("BuyTechPopup", BuildTechRefill);
}

}  // namespace Content
