/*
 * Holds the builders of the gear popups and the currency box, and registers each one under a name.
 * A builder receives the root object and the popup component, creates the widgets, and stores in
 * the popup's fields those that its logic fills or switches later. Buttons call back into methods
 * of the same popup, many of them through Clicking, which adds the click sound. Lists whose length
 * varies are built empty with a template for their entries, and FitToList then lets the window
 * follow the list's height within bounds.
 */
#include "content/menus/gear/gear_popups.h"

#include "content/menus/gear/slot_widgets.h"
#include "content/menus/gear/star_icon.h"
#include "content/menus/popups.h"
#include "content/menus/reward_icons.h"
#include "menus/gear/currency_description_popup.h"
#include "menus/gear/gear_info_popup.h"
#include "menus/gear/loadout_summary_popup.h"
#include "menus/gear/quick_combine_popup.h"
#include "menus/gear/reroll_star_popup.h"
#include "menus/gear/star_info_popup.h"
#include "menus/menu_helpers.h"

namespace Content {

using namespace Theme;
using namespace Ostrel;

namespace {

// `close`, with the sound of a click.
template <class T>
std::function<void()> Clicking(T& popup, void (T::*close)()) {
  // The callback keeps a reference to the popup, so it may run only while the popup lives. A
  // method without parameters is all it needs, and below it wraps locking, equipping and combining
  // as well as closing. The sound comes first, so nothing is left to do after a call that may
  // close the popup.
  return [&popup, close] {
    PlayMenuClick();
    (popup.*close)();
  };
}

// A scrolling list in a well; give what this returns a layout.
ScrollParts ListInWell(SceneObject& body, Insets insets) {
  ScrollParts list = ScrollList(Panel(body, "Well", Well()).Fill(insets), "List");
  list.view.Fill(4);
  return list;
}

// Gear

Widget<Text> StatRow(SceneObject& column, const std::string& name, std::string_view art, Color color) {
  // A size of zero is enough here, because the column that holds these rows stretches them and
  // shares its height among them.
  const auto row = Panel(column, name, Well()).Size(0, 0);
  Picture(row, "Icon", art).At(Anchor::kLeft, {kGap, 0}, {60, 60});
  Label(row, "Name", name, kLabel.In(kTextDim)).Fill({.left = 100}).Aligned(Anchor::kLeft);
  return Label(row, "Value", "", kTitle.Sized(52).In(color)).Fill({.right = kMargin}).Aligned(Anchor::kRight);
}

void AddUpgradePrice(GearInfoPopup& popup, SceneObject& body) {
  constexpr Vec2 kIconSize{76, 76};
  // Raised by the height of the upgrade button plus kGap, so the prices stand just above it.
  const Node prices =
      Group(body, "Price").Bottom(84, kButtonSize.y + kGap).Row(kGap).StretchChildren().ShareEqually();
  const auto gold = Panel(prices, "Gold", Pill());
  Picture(gold, "Icon", CurrencyArt(CurrencyTypes::GOLD)).At(Anchor::kLeft, {10, 0}, kIconSize);
  const auto materials = Panel(prices, "Materials", Pill());
  // Gold needs one fixed picture, but the material depends on the piece. This deck therefore holds
  // a material picture for each wearable slot, under the same state names as the gear decks.
  popup.materialDeck = SlotDeck(materials, "Icon", MaterialArt).At(Anchor::kLeft, {10, 0}, kIconSize);

  // The icon ends at 10 + 76 = 86, so a left inset of 90 keeps the amount 4 clear of it.
  const auto addAmount = [](SceneObject& pill) {
    return Label(pill, "Amount").Fill({.left = 90, .right = kGap});
  };
  popup.goldText = addAmount(gold);
  popup.materialText = addAmount(materials);
  // The row itself is handed over, so both prices can be shown or hidden as one.
  popup.priceInfo = prices;
}

void BuildGearInfo(SceneObject& root, GearInfoPopup& popup) {
  const PopupFrame frame = FramedPopup(root, "", {940, 1310});
  frame.OnClose(popup, Clicking(popup, &GearInfoPopup::PlayCloseAnimation));
  // Closing takes two steps: the popup's close animation plays first, and this callback runs when
  // the clip reports its end. It is passed explicitly because the default would call ClosePopup
  // instead of Close.
  popup.animator = AddHideAnimation(popup, [&popup] { popup.Close(); });
  popup.title = frame.title;

  // HAT is only the slot the tile is built with. The tile holds a picture for each wearable slot,
  // so another piece can be shown without rebuilding it.
  popup.gearIcon =
      GearTile(frame.body, "Gear", LoadoutSlotType::HAT, false).At(Anchor::kTopLeft, {8, -8}, kGearTileSize);
  // Both anchors lie on the top edge, so the insets alone set the height: from 8 below the edge to
  // 206 + 8 = 214 below it, which is exactly the height and place of the tile on the left.
  const Node stats = Group(frame.body, "Stats")
                         .Span({0, 1}, {1, 1}, {kGearTileSize.x + 40, 0, 8, -kGearTileSize.y - 8})
                         .Column(14)
                         .StretchChildren()
                         .ShareEqually();
  popup.levelText = StatRow(stats, "Level", "Icons/Ui/ArrowUp", kText);
  popup.attackText = StatRow(stats, "Attack", "Icons/Ui/Swords", kAmber);

  SectionTitle(Group(frame.body, "Heading").Top(72, 232), "Title", "Stars");
  const ScrollParts stars = ScrollList(frame.body, "Stars");
  // The heading ends at 232 + 72 = 304, so the list starts 8 below it.
  stars.view.Fill({.top = 312, .bottom = 256});
  // A slot has a fixed number of positions, so the entries are created here once and need no
  // template.
  popup.starSummaryList = AddStarSummaries(stars.content);

  AddUpgradePrice(popup, frame.body);
  popup.upgradeButton = TextButton(frame.body, "Upgrade", "Upgrade")
                            .At(Anchor::kBottom, {}, {460, kButtonSize.y})
                            .OnClick(popup, &GearInfoPopup::OnClickUpgrade);
  // At the top the price and the button give way to a plate that says so, in their place.
  ShapeStyle plate = Well();
  plate.borderTop = kAmber;
  plate.borderBottom = kAmber.Shaded(0.6f);
  plate.borderWidth = 4;
  const auto maxLevel = Panel(frame.body, "MaxLevel", plate).Bottom(150, 48).Hidden();
  IconWithText(maxLevel, "Marker", "Icons/Ui/Trophy", "Maximum level", kHeading.In(kAmber));
  popup.maxLevel = maxLevel;
}

// Stars

constexpr Vec2 kStarBoxSize{800, 390};

// The slot's positions, which unfold from behind the top of the box.
void AddSlotDrawer(StarInfoPopup& popup, SceneObject& box) {
  // The drawer starts just high enough for its header. Its bottom edge rests on the top edge of
  // the box, so added height makes it grow upwards.
  constexpr float kHeader = StarInfoPopup::kCollapsedHeight;
  const Node view =
      Group(box, "Drawer").At(Anchor::kBottom, {0, kStarBoxSize.y}, {kStarBoxSize.x - 56, kHeader});
  ShapeStyle style = Window();
  style.radius = kRadius;
  // Reaches kMargin below the drawer, behind the window, so no gap or rounded corner shows where
  // the two meet.
  Panel(view, "Back", style).Fill({.top = -8, .bottom = -kMargin}).BlockTaps();
  popup.gearInfoView = view;

  // The top inset equals the collapsed height, so this area is 0 high while the drawer is closed
  // and the mask hides the positions entirely. Making the drawer 100 higher uncovers 100 of them.
  const Node opening = Group(view, "Opening").Fill({16, 16, kHeader, 0});
  opening.Add<RectMask>();
  popup.starSummaryList = AddStarSummaries(Group(opening, "Positions").Top(0));

  const auto header = SlotHeader(view, "Header").Top(kHeader).BlockTaps();
  // The header is drawn lower than kTapSize, so the missing height is added above it for taps
  // only.
  header.object().Get<Graphic>()->raycastMargin.top = kTapSize - kHeader;
  Picture(header, "Hint", "Icons/Ui/List").At(Anchor::kRight, {-kGap, 0}, {48, 48});
  Widget(header.Add<Button>()).OnClick(popup, Clicking(popup, &StarInfoPopup::OnClickToggleExpandGearInfo));
  popup.slotSummaryHeader = header;
}

void AddStarButtons(StarInfoPopup& popup, SceneObject& window) {
  const Node row = Group(window, "Buttons").Bottom(kButtonSize.y, 26).Row(kGap);
  const auto lock = BlankButton(row, "Lock", kBlue)
                        .Size(320, kButtonSize.y)
                        .OnClick(popup, Clicking(popup, &StarInfoPopup::OnClickLockItem));
  // The state names say what the star is and the labels what a tap will do: an open star offers
  // Lock, a locked one Unlock.
  const auto lockDeck = Deck(*lock->content, "State");
  IconWithText(lockDeck, "open", "Icons/Ui/Unlock", "Lock", kHeading);
  IconWithText(lockDeck, "locked", "Icons/Ui/Lock", "Unlock", kHeading);
  popup.lockDeck = lockDeck;

  popup.insertButton =
      TextButton(row, "Equip", "Equip", kGreen).OnClick(popup, Clicking(popup, &StarInfoPopup::OnClickEquip));
  popup.removeButton = TextButton(row, "Unequip", "Unequip", kRed)
                           .OnClick(popup, Clicking(popup, &StarInfoPopup::OnClickUnequip));
  popup.rerollButton = TextButton(row, "Reroll", "Reroll").Hidden();
}

void BuildStarInfo(SceneObject& root, StarInfoPopup& popup) {
  const auto close = Clicking(popup, &StarInfoPopup::OnClickClose);
  Motion::FadeIn(Solid(root, "Shade", kScrim.WithAlpha(0.4f)));
  popup.customContentBlocker = ContentBlocker(popup);
  // An unseen button behind the box that closes the popup on a tap beside it. It must be created
  // before the box, and the window and the drawer block taps themselves, or a tap on them would
  // close the popup too.
  popup.clickBlocker = Widget(Group(root, "ClickBlocker").BlockTaps().Add<Button>()).OnClick(popup, close);

  // The popup keeps its drawer below the top of a room that has its pivot on the floor.
  const Node room = Group(root, "Room").At(Anchor::kBottom, {}, {});
  // At was called for the pivot it sets; Fill then replaces the position and size. The top inset
  // keeps space for the closed drawer, which sticks out above the box.
  room.Fill({16, 16, StarInfoPopup::kCollapsedHeight + kMargin, 0});
  const Node box = Group(room, "Box").Centered(kStarBoxSize);
  box.rect().SetPivot(Anchor::kBottom);
  Motion::PopIn(box);
  popup.popupRoot = box;
  // Must come before the window is created: later siblings are drawn on top, and the drawer has to
  // slide out from behind the window.
  AddSlotDrawer(popup, box);

  const auto window = Panel(box, "Window", Window()).BlockTaps();
  const auto well = Panel(window, "Well", Well()).At(Anchor::kTopLeft, {kMargin, -kMargin}, {184, 184});
  popup.starDeck = RankDeck(well, "Star").Fill(14);
  const Node words = Group(window, "Words").Fill({232, kMargin, 24, 160});
  // The darker ranks' colours are hard to read on navy.
  const auto plate = Panel(words, "Plate", Flat(kInk, 20)).Top(72, 8);
  popup.title = Label(plate, "Title", "", kHeading).Fill(Insets::Sides(kGap, 0)).Aligned(Anchor::kLeft);
  popup.text = Label(words, "Text", "", kBody).Fill({.left = kGap, .top = 96}).Aligned(Anchor::kTopLeft);
  AddStarButtons(popup, window);
}

// The layout of the lines and EffectListHeight both use these three values. If one of them were
// written out separately in either place, the windows would no longer fit a whole number of lines.
constexpr float kEffectLineHeight = 96;
constexpr float kEffectSpacing = 10;
constexpr float kEffectPadding = 14;

// Shapes one line for both the loadout summary and the reroll popup. The text stays empty until a
// copy of the line is filled in.
void BuildEffectLine(SceneObject& root) {
  NodeOf(root).Top(kEffectLineHeight).Add<Shape>(Flat(kNavy, 20));
  Picture(root, "Star", CurrencyArt(CurrencyTypes::STARS)).At(Anchor::kLeft, {kGap, 0}, {52, 52});
  Label(root, "Text", "", kBody.Sized(34)).Fill({92, kGap, 4, 4}).Aligned(Anchor::kLeft);
}

ScrollParts EffectList(SceneObject& body, Insets insets) {
  ScrollParts list = ListInWell(body, insets);
  list.content.Column(kEffectSpacing, Anchor::kTop, Insets::All(kEffectPadding))
      .StretchChildren()
      .FitHeight();
  return list;
}

// The height of a list of `lines` effects.
constexpr float EffectListHeight(int lines) {
  // Two lines need 2 * 96 + 10 + 2 * 14 = 230. The count must be at least 1, since 0 would
  // subtract a spacing that does not exist.
  return lines * kEffectLineHeight + (lines - 1) * kEffectSpacing + 2 * kEffectPadding;
}

void BuildLoadoutSummary(SceneObject& root, LoadoutSummaryPopup& popup) {
  const PopupFrame frame = FramedPopup(root, "Loadout Summary", {940, 1180});
  // The template argument has to be named: ClosePopup belongs to Popup, so deduction would find
  // two different types for T.
  frame.OnClose(popup, Clicking<Popup>(popup, &Popup::ClosePopup));
  // The hint of an empty loadout needs two lines' room.
  const ScrollParts effects = EffectList(frame.body, {});
  // The bounds come to 230 and 972, so from the tenth line on the window stays as it is and the
  // list scrolls.
  FitToList(frame.window.object(), effects.content.rect(), effects.view.rect(), EffectListHeight(2),
            EffectListHeight(9));
  popup.listParrent = effects.content;
  popup.lineTemplate = MakeTemplate("Line", BuildEffectLine);
  popup.emptyListHint = Label(frame.body, "Empty", "This loadout has no stars yet.\nTap a star to equip it.",
                              kCaption.Sized(38));
}

void BuildQuickCombine(SceneObject& root, QuickCombinePopup& popup) {
  const PopupFrame frame = FramedPopup(root, "Quick Combine", {960, 1060});
  frame.OnClose(popup, Clicking(popup, &QuickCombinePopup::OnClickClose));
  // The text spells out the number that the grid below takes from numItemsToCombine; change them
  // together.
  Label(frame.body, "Rule", "Every five of these stars become one random star of the next rarity.", kBody)
      .Top(100);
  constexpr float kSpacing = 12;
  constexpr float kPadding = 16;
  const ScrollParts stars = ListInWell(frame.body, {.top = 120, .bottom = kButtonSize.y + kMargin});
  stars.content
      .Grid(kStarIconSize, kSpacing, QuickCombineGroup::numItemsToCombine, Anchor::kTop,
            Insets::Sides(0, kPadding))
      .FitHeight();
  popup.sacrificalStarsContainer = stars.content;
  // One group of stars to a row, and a scroll from the fifth on.
  const auto rows = [&](int count) {
    // Spacings lie only between rows, while the padding counts at the top and the bottom. One row
    // needs 160 + 32 = 192, and four need 640 + 36 + 32 = 708.
    return count * kStarIconSize.y + (count - 1) * kSpacing + 2 * kPadding;
  };
  FitToList(frame.window.object(), stars.content.rect(), stars.view.rect(), rows(1), rows(4));
  popup.inventoryItemPrefab = StarIconTemplate();
  TextButton(frame.body, "Combine", "Combine", kGreen)
      .At(Anchor::kBottom, {}, kButtonSize)
      .OnClick(popup, Clicking(popup, &QuickCombinePopup::OnClickCombine));
}

void BuildRerollStar(SceneObject& root, RerollStarPopup& popup) {
  const PopupFrame frame = FramedPopup(root, "Reroll Star", {900, 1060});
  frame.OnClose(popup, Clicking<Popup>(popup, &Popup::ClosePopup));
  // Only one star is shown here, so the icon is built straight into the popup rather than made
  // from a template.
  const auto icon = BuildStarIcon(frame.body.object().AddChild("Star")).At(Anchor::kTop, {}, kStarIconSize);
  // BuildStarIcon gives its icon a button with a handler and a click sound. This one is only for
  // display, so its button is switched off.
  icon.object().Get<Button>()->interactable = false;
  popup.starIcon = icon;
  const ScrollParts buffs = EffectList(frame.body, {.top = kStarIconSize.y + kGap, .bottom = 230});
  // Keeps the list between 124 for one line and 548 for five.
  FitToList(frame.window.object(), buffs.content.rect(), buffs.view.rect(), EffectListHeight(1),
            EffectListHeight(5));
  popup.buffTemplateContainer = buffs.content;
  popup.buffTemplate = MakeTemplate("Buff", BuildEffectLine);

  const IconText cost = IconWithText(frame.body, "Cost", CurrencyArt(CurrencyTypes::PLATINUM), "0");
  cost.row.Bottom(80, kButtonSize.y + 12);
  popup.costText = cost.text;
  // Bound without Clicking, so this popup's own method runs with no click sound added here.
  popup.rerollButton = TextButton(frame.body, "Reroll", "Reroll")
                           .At(Anchor::kBottom, {}, kButtonSize)
                           .OnClick(popup, &RerollStarPopup::OnRerollButtonpressed);
}

// Currencies

// The root is the box itself, so the catcher of the tap that dismisses it reaches far beyond.
void BuildCurrencyDescription(SceneObject& root, CurrencyDescriptionPopup& popup) {
  constexpr Vec2 kBeyondAnyScreen{10'000, 10'000};
  // The height of 0 is only a start; the SizeFromText below sets it from the text, while the width
  // stays 540.
  NodeOf(root).At(Anchor::kTop, {}, {540, 0});
  Widget(Group(root, "Blocker").Centered(kBeyondAnyScreen).BlockTaps().Add<Button>())
      .OnClick(popup, [&popup] { popup.ClosePopup(); });

  ShapeStyle style = Window();
  style.top = kNight;
  style.radius = kRadius;
  style.borderTop = kAmber;
  style.borderBottom = kAmber.Shaded(0.6f);
  // The frame lies outside the root, which leaves the text the whole of its width.
  const auto box = Panel(root, "Box", style).Fill(Insets::Sides(-kMargin, 0));
  Motion::FadeIn(box);
  popup.Text = Label(box, "Text", "", kBody.Sized(34)).Fill(kMargin);

  auto& fit = root.Add<SizeFromText>();
  fit.Text = popup.Text;
  // The label is stretched inside the box and the box follows the root, so only the root may be
  // resized.
  fit.ResizeTextObject = false;
  // Matches the label's inset of kMargin at the top and the bottom. If that inset changes, this
  // has to change too, or the text will not fit its box.
  fit.Padding.y = 2 * kMargin;
}

}  // namespace

void RegisterGearPopups() {
  // The names equal those of the popup classes. They are plain strings that the compiler cannot
  // check, so renaming a class needs care here.
  RegisterPopup("GearInfoPopup", BuildGearInfo);
  RegisterPopup("StarInfoPopup", BuildStarInfo);
  RegisterPopup("LoadoutSummaryPopup", BuildLoadoutSummary);
  RegisterPopup("QuickCombinePopup", BuildQuickCombine);
  RegisterPopup("RerollStarPopup", BuildRerollStar);
  RegisterPopup("CurrencyDescriptionPopup", BuildCurrencyDescription);
}

}  // namespace Content
