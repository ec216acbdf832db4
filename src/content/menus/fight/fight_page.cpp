/*
 * Lays out a page in three bands: a header 140 high, a carousel of stage cards and a footer 440
 * high. The menu component is added first, because most of the helpers store widgets in it or bind
 * clicks to it. The commander stands apart, with its own controller and a camera that draws into a
 * texture. Battles start through a function that BuildFightPage installs in the menu and that
 * forwards to the session manager.
 */
#include "content/menus/fight/fight_page.h"

#include "battle/session/game_session_manager.h"
#include "content/menus/reward_icons.h"
#include "content/menus/settings/hamburger_menu.h"
#include "content/models/commander.h"
#include "menus/shell/commander_render_controller.h"

namespace Content {

using namespace Theme;
using Ostrel::CurrencyTypes;

namespace {

// The carousel's insets use this height and the footer's, so the bands meet without overlapping.
constexpr float kHeaderHeight = 140;
constexpr float kFooterHeight = 440;
constexpr float kCardGap = 10;

void BuildCarousel(SceneObject& page, FightMenu& menu) {
  const Node stage = Group(page, "Stages").Fill({.top = kHeaderHeight, .bottom = kFooterHeight});
  Glow(stage, "Light", kAmber.WithAlpha(0.4f)).Centered(kStageCardSize * 1.8f);
  // The row starts with no width, 360 left of the centre, which is half a card. With its pivot on
  // the left edge it grows to the right as cards arrive, so the first card covers -360 to 360 and
  // stands in the middle.
  const Node row = Group(stage, "Carousel").Centered({0, kStageCardSize.y}, {-kStageCardSize.x / 2, 0});
  row.rect().SetPivot(Anchor::kLeft);
  menu.Carousel = row.Row(kCardGap, Anchor::kLeft).FitWidth().Add<Carousel>();
}

void BuildHeader(SceneObject& page, FightMenu& menu) {
  const Node header = Group(page, "Header").Top(kHeaderHeight);
  const IconText title = IconWithText(header, "Title", "Backdrops/Emblem", "Hold the Frontier", kTitle);
  title.row.Fill({.bottom = 8});

  GiftButton(header).At(Anchor::kTopLeft, {kGap, -kGap}, Vec2(kTapSize));
  const auto hamburger = HamburgerMenuButton(header);
  hamburger.At(Anchor::kTopRight, {-kGap, -kGap}, Vec2(kTapSize));
  menu.HamburgerDot = NotificationDot(hamburger);
}

// The commander stands above the place of the sign-in button, which the login screen fills.
void BuildCommander(SceneObject& footer) {
  constexpr float kColumn = -378;
  constexpr Vec2 kSize{300, 312};
  // Raised by 440 - 312 = 128, so that its upper edge is level with the footer's and the sign-in
  // button has room below.
  const auto view = Child<RawImage>(footer, CommanderRenderController::kRenderName)
                        .At(Anchor::kBottom, {kColumn, kFooterHeight - kSize.y}, kSize)
                        .BlockTaps();
  // An empty place for the button. kSignInPlace spells out its path, so this name and the footer's
  // must stay in step with it.
  Group(footer, "SignIn").At(Anchor::kBottom, {kColumn - 10, 10}, {270, kTapSize});
  const CommanderPreview preview = AddCommanderPreview(view);
  // The camera draws into this texture and the view shows it. It has the view's size, so the
  // figure isn't stretched.
  preview.camera.targetTexture = std::make_shared<RenderTexture>(kSize.x, kSize.y);
  view->texture = preview.camera.targetTexture;

  // The controller and the button share the picture's own object, so a tap on the figure reaches
  // OnCommanderTapped.
  auto& controller = view.Add<CommanderRenderController>();
  controller.animator = preview.animator;
  controller.commanderTransform = preview.figure;
  controller.dragSensitivity = 2;
  Widget(view.Add<Button>()).OnClick(controller, &CommanderRenderController::OnCommanderTapped);
}

void BuildFightButton(SceneObject& footer, FightMenu& menu) {
  const Node place = Group(footer, "Fight").Around(Anchor::kBottom, {0, 215}, {480, 230});
  // Reaches 110 past each side, so 700 by 450 around a button of 480 by 230. It is added first, to
  // lie behind the button.
  Motion::Pulse(Glow(place, "Glow", kAmber.WithAlpha(0.45f)).Fill(-110));

  const auto button = BlankButton(place, "Button").Fill().OnClick(menu, &FightMenu::OnFightButtonPressed);
  menu.EnterStageButton = button;
  Label(*button->content, "Label", "Fight", kDisplay).Top(130, 8);
  const auto tag = Panel(*button->content, "Cost", Flat(kInk.WithAlpha(0.45f), 100))
                       .At(Anchor::kBottom, {0, 16}, {190, 64});
  menu.EnterStageCost = IconWithText(tag, "Stamina", CurrencyArt(CurrencyTypes::STAMINA), "", kHeading).text;

  // A button without a face over the same place, added last so that it lies on top. While it is
  // shown it takes the taps meant for the fight button and explains why there is no fight.
  menu.DisabledMessageButton = Child<Button>(place, "DisabledMessage")
                                   .BlockTaps()
                                   .OnClick(menu, &FightMenu::ShowDisabledMessage)
                                   .Hidden();
}

// Builds the coupon counter. Its deck shows either the amount or a button for buying more, which
// has a fixed 0 beside a plus sign.
void BuildCoupons(SceneObject& panel, FightMenu& menu) {
  const auto pill = Panel(panel, "Coupons", Pill()).At(Anchor::kTop, {12, 0}, {180, 64});
  menu.qfCouponIcon = Picture(pill, "Icon", CurrencyArt(CurrencyTypes::QF_CONSUMABLE))
                          .Around(Anchor::kLeft, {16, 0}, {88, 88});

  const auto deck = Deck(pill, "State", "Amount");
  menu.qfCouponDeck = deck;
  menu.qfCouponAmount = Label(deck, "Amount", "0").Fill({.left = 56, .right = 12});
  // Reaches 24 left, 10 right, 36 up and 10 down past the deck, for an easier tap. That moves its
  // centre up by (36 - 10) / 2 = 13, so the plus sign and the 0 are set 13 down to stay on the
  // pill's middle line.
  const auto buyMore = Child<Button>(deck, "BuyMore").BlockTaps().Fill({-24, -10, -36, -10});
  buyMore.OnClick(menu, &FightMenu::OnCouponBuyMorePressed);
  Picture(Panel(buyMore, "Disc", Glossy(kGreen, 100)).Centered({56, 56}, {62, -13}), "Plus", "Icons/Ui/Plus")
      .Fill(10);
  Label(buyMore, "None", "0").Centered({50, 56}, {2, -13});
}

void BuildQuickFight(SceneObject& footer, FightMenu& menu) {
  // Of the 310 in height, the button takes the lower 230 and the coupons the upper 64, which
  // leaves 16 between them.
  const Node panel = Group(footer, "QuickFight").At(Anchor::kBottom, {392, 100}, {256, 310});
  const auto button = BlankButton(panel, "Button", kBlue).Bottom(230);
  menu.QuickFightButton = button.OnClick(menu, &FightMenu::OnQuickFightButtonPressed);
  SceneObject& content = *button->content;
  Label(content, "Label", "Quick Fight").Top(56, 14, 10);

  // Starts on "Locked"; the stage's text is on the other page and shows once the menu turns the
  // deck to "Unlocked".
  const auto state = Deck(content, "State", "Locked").Top(76, 64, 12);
  menu.QuickFightLockedStateDeck = state;
  Label(state, "Locked", "Needs a flawless win", kSmall).Fill(Insets::Sides(20, 0))->lineSpacing = 0.9f;
  menu.QuickFightStage = Label(state, "Unlocked", "", kHeading.In(Color::Hex(0xffe9a8)));

  const auto tag =
      Panel(content, "Cost", Flat(kInk.WithAlpha(0.45f), 100)).At(Anchor::kBottom, {0, 16}, {160, 56});
  // The dash stands until the menu writes a cost.
  const IconText cost = IconWithText(tag, "Stamina", CurrencyArt(CurrencyTypes::STAMINA), "-");
  menu.qfStaminaIcon = cost.icon;
  menu.QuickFightStageCost = cost.text;
  BuildCoupons(panel, menu);
}

}  // namespace

FightMenu& BuildFightPage(SceneObject& page) {
  auto& menu = page.Add<FightMenu>();
  // The session manager is looked up at each start, not when the page is built.
  menu.startSession = [](int stage, float speed) {
    return GameSessionManager::Instance().StartSession(stage, speed);
  };

  // Later parts lie above earlier ones, so the carousel comes first and the developer's panel
  // last.
  BuildCarousel(page, menu);
  BuildHeader(page, menu);
  const Node footer = Group(page, "Footer").Bottom(kFooterHeight);
  BuildFightButton(footer, menu);
  BuildCommander(footer);
  BuildQuickFight(footer, menu);
  menu.DebugMenu = BuildDeveloperPanel(page, menu);
  return menu;
}

}  // namespace Content
