/*
 * Builds the two bars that frame the main menu: the profile and currencies at the top, the page
 * tabs at the bottom. The helpers create the widgets, put the component that runs each of them on
 * the same object, and hand the parts that change to it or to MainMenu. Taps on tabs go to
 * MainMenu with the name of the page, while a shared radio group tracks which tab is checked.
 */
#include "content/menus/shell/menu_bars.h"

#include "content/menus/reward_icons.h"
#include "foundation/text.h"
#include "foundation/widgets/ui_button_label.h"
#include "menus/shell/bottom_navigation_button.h"
#include "menus/shell/currency_entry.h"
#include "menus/shell/mini_profile_info.h"

namespace Content {

using namespace Theme;
using Ostrel::CurrencyEntry;
using Ostrel::CurrencyTypes;

namespace {

// The avatar ends at 22 + 152 = 174, which leaves 22 before the name line's and the currencies'
// side of the bar begins.
constexpr float kAvatarRoom = 196;

// BlockTaps keeps taps that miss the bar's controls from reaching what lies under it.
Widget<Shape> BarStrip(SceneObject& screen, std::string name) {
  ShapeStyle style = Strip();
  style.shadow = kInk.WithAlpha(0.7f);
  style.shadowBlur = 24;
  return Panel(screen, std::move(name), style).BlockTaps();
}

void BuildProfile(SceneObject& bar, MainMenu& menu) {
  const auto avatar = TapArea(bar, "Profile").At(Anchor::kLeft, {22, 4}, {152, 152});
  avatar.OnClick(menu, &MainMenu::TestShowProfilePopup);
  Picture(Panel(*avatar->content, "Frame", TintedCard(kBlue)), "Avatar", "Icons/Ui/Avatar").Fill(12);
  const BadgeParts level = Badge(*avatar->content, "Level", "1", kAmber);
  level.badge.Around(Anchor::kBottomRight, {-18, 14}, {68, 56});
  level.text->fontSize = 36;

  // Spans the bar's top edge, from 14 to 66 below it, and is thus 52 high. The currency row starts
  // at 58, but its pills begin 20 lower, at 78, so the two don't touch.
  const Node line = Group(bar, "Commander").Span({0, 1}, {1, 1}, {kAvatarRoom + 6, 26, 14, -66});
  menu.playerNameText = Label(line, "Name").Span({0, 0}, {0.55f, 1}).Aligned(Anchor::kLeft);
  const BarParts progress = Bar(line, "Experience", kGreen);
  progress.track.Span({0.6f, 0.18f}, {1, 0.82f});
  Picture(progress.track, "Icon", CurrencyArt(CurrencyTypes::EXPERIENCE))
      .Around(Anchor::kLeft, {-8, 0}, {58, 58});

  auto& info = line.Add<Ostrel::MiniProfileInfo>();
  // The badge sits on the avatar and the bar on the line, but one component fills both. The name
  // goes to the menu instead.
  info.levelText = level.text;
  info.levelProgress = progress.fill;
}

void AddCurrencyEntry(SceneObject& row, CurrencyTypes currency, bool canBuyMore) {
  const Node root = Group(row, ToText(currency)).Size(0, kTapSize);
  auto& entry = root.Add<CurrencyEntry>();
  entry.currencyType = currency;
  entry.canBuyMore = canBuyMore;

  const auto pill = Panel(root, "Pill", Pill()).Fill({.left = 20, .top = 20, .bottom = 20});
  pill->style.borderTop = kEdge.WithAlpha(0.6f);
  Picture(pill, "Icon", CurrencyArt(currency)).Around(Anchor::kLeft, {20, 0}, {84, 84});
  // The icon is 84 wide and centred 20 inside the pill, so it ends at 62, where the amount may
  // start. On the right, 64 is the room of the plus disc: its width of 58 and its margin of 6.
  entry.quantityText = Label(pill, "Amount").Fill({.left = 62, .right = canBuyMore ? 64.0f : 20.0f});
  entry.quantityText->wrap = false;
  entry.timer = Label(pill, "Timer", "", kSmall.In(kTextDim)).Around(Anchor::kBottom, {0, -20}, {200, 38});

  const auto buyMore = Child<Button>(root, "BuyMore").BlockTaps();
  entry.buyMoreButton = buyMore.OnClick(entry, &CurrencyEntry::OnBuyMoreButtonClicked);
  const auto disc = Panel(buyMore, "Disc", Glossy(kGreen, 100)).At(Anchor::kRight, {-6, 0}, {58, 58});
  Picture(disc, "Plus", "Icons/Ui/Plus").Fill(10);
}

// A checked tab's icon grows to 1.35 times its size and rises by 28, and stays so until the tab is
// unchecked. The way back is a blend of 0.1 seconds.
AnimatorGraph TabGraph() {
  constexpr const char* kIcon = "Content/Icon";
  constexpr float kRise = 0.22f;
  AnimatorGraph graph;
  graph.State("Resting").State("Raised",
                               AnimationClip::Once(kRise)
                                   .Pose(kIcon, Channel::Scale, {{0, 1}, {kRise, 1.35f, Ease::Overshoot}})
                                   .Pose(kIcon, Channel::MoveY, {{0, 0}, {kRise, 28, Ease::Overshoot}}));
  return graph.From("Resting", "Raised", When::True("Checked"))
      .From("Raised", "Resting", When::False("Checked"), 0.1f);
}

// `page` names the tab's object and its icon file, and is what the menu receives on a tap. `label`
// is only shown, so the page "Fight" can read "Campaign".
struct TabLook {
  std::string page;
  std::string label;
  int unlockLevel;
};

// Adds a tab at the end of the bar, so the order of calls is the order on screen. `dot` is set to
// the tab's notification dot, which the caller keeps.
Widget<UIStateButton> AddTab(Widget<UIRadioButtonGroup> bar, MainMenu& menu, const TabLook& look,
                             Ref<SceneObject>& dot) {
  const auto button = Child<UIStateButton>(bar, look.page).Size(0, kNavigationHeight);
  button->isScaleMode = false;
  button->isCheckable = true;
  button->radioButtonGroup = bar;
  // The negative inset pushes the lower rounded corners below the bar, so the shape seems to rise
  // from the screen's edge. The checked face also stands out 14 above the bar.
  button->hoverState = Panel(button, "Hover", Flat(kSlate, kRadius)).Fill({8, 8, 12, -kRadius}).Hidden();
  button->checkedState =
      Panel(button, "Checked", Glossy(kBlue.Shaded(0.85f), kRadius)).Fill({4, 4, -14, -kRadius});

  const Node content = Group(button, "Content");
  const auto icon =
      Picture(content, "Icon", "Icons/Ui/" + look.page).Around(Anchor::kTop, {0, -70}, {108, 108});
  const auto label = Label(content, "Label", look.label).At(Anchor::kBottom, {0, 4}, {238, 72});
  label.Add<Ostrel::Utils::UIButtonLabel>();
  label->lineSpacing = 0.9f;
  // The dot is a child of the icon, as is the lock below, so both move along when the animator
  // raises it.
  dot = NotificationDot(icon);

  // The same picture again, in grey and laid over the coloured one, so that a disabled tab keeps
  // its shape.
  const auto locked = Picture(icon, "Locked", "Icons/Ui/" + look.page).Tinted(kGrey.Shaded(1.4f)).Hidden();
  locked->material = ImageMaterial::Greyscale;
  Picture(locked, "Lock", "Icons/Ui/Lock").Centered({72, 72}, {36, -20});
  button->disabledState = locked;

  auto& tab = button.Add<BottomNavigationButton>();
  tab.button = button;
  tab.buttonText = look.label;
  tab.unlockLevel = look.unlockLevel;
  tab.animator = button.Add<Animator>(Resources::Cached("Menus/Tab", TabGraph), TimeBase::Real);
  button->onChecked.Subscribe(tab, &BottomNavigationButton::OnButtonChecked);
  button->onButtonUp.Subscribe(menu, &MainMenu::PlayClickSound);
  // The page is copied into the handler, because `look` is a temporary of the caller and is gone
  // by the time of a tap. The menu is held by reference and must outlive the button.
  return button.OnClick(menu, [&menu, page = look.page] { menu.OnNavigationButtonPressed(page); });
}

}  // namespace

void BuildTopBar(SceneObject& screen, MainMenu& menu) {
  const auto bar = BarStrip(screen, "TopBar").Top(kTopBarHeight);
  Solid(bar, "Edge", kEdge).Bottom(4);
  BuildProfile(bar, menu);

  const Node row = Group(bar, "Currencies").Fill({kAvatarRoom, 20, 58, 32}).Row(16).ShareEqually();
  menu.currencyContainer = row;
  AddCurrencyEntry(row, CurrencyTypes::STAMINA, true);
  AddCurrencyEntry(row, CurrencyTypes::ENERGY, false);
  AddCurrencyEntry(row, CurrencyTypes::TECH, false);
  AddCurrencyEntry(row, CurrencyTypes::PLATINUM, true);
  AddCurrencyEntry(row, CurrencyTypes::GOLD, true);
}

NavigationTabs BuildNavigation(SceneObject& screen, MainMenu& menu) {
  const auto bar = BarStrip(screen, "Navigation").Bottom(kNavigationHeight).Row(0).ShareEqually();
  // The bar shares its width among its children. Without IgnoreLayout the edge would count as a
  // fifth one beside the four tabs.
  Solid(bar, "Edge", kEdge).Top(4).IgnoreLayout();
  const Widget group(bar.Add<UIRadioButtonGroup>());

  NavigationTabs tabs;
  tabs.shop = AddTab(group, menu, {"Shop", "Shop", 3}, menu.shopDot);
  tabs.gear = AddTab(group, menu, {"Gear", "Gear", 1}, menu.gearDot);
  // The group has to know the starting tab as well as the tab itself, so that the next choice can
  // uncheck it. By now AddTab has subscribed the tab to onChecked, so it can respond to the check
  // that follows.
  group->currentlyCheckedButton = AddTab(group, menu, {"Fight", "Campaign", 0}, menu.fightDot);
  group->currentlyCheckedButton->SetIsChecked(true);
  tabs.base = AddTab(group, menu, {"Base", "Base", 0}, menu.baseDot);
  return tabs;
}

}  // namespace Content
