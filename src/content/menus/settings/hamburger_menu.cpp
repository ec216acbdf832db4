/*
 * Builds the buttons that open the hamburger menu and the gifts, and the templates of the popups
 * behind them. The menu is a small panel hanging from a point, on a scrim that closes it, and its
 * entries call methods of HamburgerPopup. The gift popup supplies an empty scrolling column, and
 * the template of a single gift is registered apart from it. RegisterHamburgerPopups ties the
 * build functions to the names under which they can be loaded.
 */
#include "content/menus/settings/hamburger_menu.h"

#include "content/menus/popups.h"
#include "content/menus/reward_icons.h"
#include "content/menus/settings/settings_view.h"
#include "foundation/widgets/ui_button_label.h"
#include "menus/gifts/interaction_gift.h"
#include "menus/gifts/interaction_popup.h"
#include "menus/settings/hamburger_popup.h"

namespace Content {

using namespace Theme;

namespace {

void BuildHamburgerPopup(SceneObject& root, HamburgerPopup& popup) {
  // The root is the point that Setup moves, so the scrim must cover the screen from wherever that is.
  NodeOf(root).Centered({0, 0});
  // It reaches 4000 from the root in each direction, and a tap on it closes the menu.
  const auto scrim = Scrim(root).Centered(Vec2(8000)).OnClick(popup, &HamburgerPopup::PlayCloseAnimation);
  scrim.object().Get<Image>()->color = kScrim.WithAlpha(0.4f);
  Motion::FadeIn(scrim);
  // This popup's trigger is "outro" and not the usual "hide", so it needs a graph of its own,
  // cached under its own name. With no `onHidden` given, the fade ends in ClosePopup.
  popup.animator = AddHideAnimation(
      popup, {}, Resources::Cached("Menus/HamburgerPopup", [] { return HideGraph("outro"); }));

  // The top right corner sits on the root's point, so the menu grows to the left and downwards, as
  // high as its entries need. BlockTaps keeps a tap between two entries from reaching the scrim
  // and closing the menu.
  const auto menu = Panel(root, "Menu", Window())
                        .At(Anchor::kTopRight, {}, {440, 0})
                        .Column(12, Anchor::kTop, Insets::All(kGap))
                        .StretchChildren()
                        .FitHeight()
                        .BlockTaps();
  Motion::PopIn(menu);
  // The label doubles as the name of the button's object, so labels should differ.
  const auto addEntry = [&](const char* label, std::string_view art, void (HamburgerPopup::*action)()) {
    return IconTextButton(menu, label, art, label, kSlate).OnClick(popup, action);
  };
  popup.socialDot =
      NotificationDot(addEntry("Gifts", "Icons/Ui/Gift", &HamburgerPopup::OnSocialRewardButtonClicked));
  addEntry("Settings", "Icons/Ui/Settings", &HamburgerPopup::OnSettingsButtonClicked);
  addEntry("Mail", "Icons/Ui/Mail", &HamburgerPopup::OnMailButtonClicked);
}

void BuildGiftEntry(SceneObject& root) {
  constexpr Vec2 kActionSize{170, 96};

  // The width of 0 is stretched by the column in BuildGiftPopup; the height of 200 is fixed.
  auto& gift = NodeOf(root).Size(0, 200).Add<InteractionGift>();
  Panel(root, "Face");
  const auto button = MakeTappable(root);
  SceneObject& content = *button->content;
  gift.GiftIcon = Group(content, "Reward").At(Anchor::kLeft, {kGap, 0}, kRewardIconSize).Row(0);
  gift.currencyPrefab = RewardIconTemplate();
  // The insets keep the text clear of its neighbours: the left one leaves out the reward's 160 and
  // the right one the 170 of "Go", each with gaps added.
  Label(content, "Label", "", kLabel.Sized(40))
      .Fill({kRewardIconSize.x + 2 * kGap + 8, kActionSize.x + 2 * kGap, kGap, kGap})
      .Aligned(Anchor::kLeft)
      .Add<Ostrel::Utils::UIButtonLabel>();
  Label(Panel(content, "Go", Glossy(kGreen)).At(Anchor::kRight, {-28, 0}, kActionSize), "Text", "Go",
        kHeading);

  // A dark cover for the whole entry, which the button takes as its disabled state. Its stamp has
  // the place and size of "Go" and so hides it.
  const auto claimed = Panel(root, "Claimed", Flat(kInk.WithAlpha(0.5f), kRadius)).Hidden();
  const auto stamp = Panel(claimed, "Stamp", Well()).At(Anchor::kRight, {-28, 0}, kActionSize);
  gift.CheckMark = Picture(stamp, "Check", "Icons/Ui/Check").Fill(14);
  button->disabledState = claimed;
}

void BuildGiftPopup(SceneObject& root, InteractionPopup& popup) {
  const PopupFrame frame = FramedPopup(root, "Gifts", {980, 960});
  frame.OnClose(popup, [&popup] { popup.PlayCloseAnimation(); });
  popup.animator = AddHideAnimation(popup);

  Label(frame.body, "Hint", "Pay us a visit, and a supply drop is yours.", kBody.In(kTextDim)).Top(90);
  const ScrollParts list = ScrollList(frame.body, "List");
  // The list starts 110 down, which leaves 20 below the hint's strip of 90.
  list.view.Fill({.top = 110});
  popup.Gifts = list.content.Column(kGap, Anchor::kTop).StretchChildren().FitHeight();
}

}  // namespace

Widget<UIStateButton> HamburgerMenuButton(SceneObject& parent) {
  const auto button = IconButton(parent, "Hamburger", "Icons/Ui/Menu");
  auto& hamburger = button.Add<HamburgerButton>();
  // An empty point, 12 below the button's bottom right corner, from which the menu is to hang.
  hamburger.popupAnchor = Group(button, "Anchor").Around(Anchor::kBottomRight, {0, -12}, {0, 0});
  return button.OnClick(hamburger, &HamburgerButton::OnButtonClicked);
}

Widget<UIStateButton> GiftButton(SceneObject& parent) {
  const auto button = IconButton(parent, "Gifts", "Icons/Ui/Gift");
  return button.OnClick(button.Add<InteractionGiftButton>(), &InteractionGiftButton::OnButtonClicked);
}

void RegisterHamburgerPopups() {
  RegisterPopup("HamburgerPopup", BuildHamburgerPopup);
  RegisterPopup("SettingsPopup", BuildSettingsPopup);
  RegisterPopup("InteractionPopup", BuildGiftPopup);
  // An entry isn't a popup, so it is registered under its full path, without the prefix that
  // RegisterPopup adds.
  RegisterTemplate(InteractionPopup::kEntryPath, BuildGiftEntry);
}

}  // namespace Content
