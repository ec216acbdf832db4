// The two screens that show a battle's drops: the pause popup and the result.
#include "battle/weapons/player_weapons.h"
#include "content/hud/hud_parts.h"
#include "content/menus/gear/star_icon.h"
#include "content/menus/reward_icons.h"

namespace Content {

using namespace Theme;

namespace {

constexpr float kWindowWidth = 980;
constexpr float kInnerWidth = kWindowWidth - 2 * kMargin;

// Fills the fields of DropDisplay that both screens share and hands back the well still unplaced,
// since the pause popup pins it from the top while the result screen gives it a size in a column.
// The two also differ in `dropDelay`: 0.1 against 0.25.
Node AddDropArea(SceneObject& parent, DropDisplay& display, float dropDelay) {
  const Node well = RewardGrid(NodeOf(Panel(parent, "Drops", Well())));
  display.dropContainer = well;
  display.currencyPrefab = RewardIconTemplate();
  display.expIconPrefab = ExpIconTemplate();
  display.dropDelay = dropDelay;
  return well;
}

// The returned list fills WeaponRow by position, so its order must follow the struct's fields.
// Within the row's height of 100, the line of text takes 4 to 56 from the top and the bar 60 to
// 92; both start at 124, which is 24 clear of the tile.
BattleResultScreen::WeaponRow AddWeaponRow(SceneObject& table) {
  const Node row = Group(table, "Weapon").Size(kInnerWidth, 100);
  const auto tile = Panel(row, "Tile", TintedCard(kBlue)).At(Anchor::kLeft, {}, {100, 100});
  const auto icon = Picture(tile, "Icon").Fill(8);
  const auto level =
      Label(tile, "Level", {}, kLabel.In(kAmber)).Around(Anchor::kBottomRight, {-10, 18}, {60, 48});

  const Node line = Group(row, "Line").Fill({.left = 124, .top = 4, .bottom = 44});
  const auto name = Label(line, "Name").Left(400).Aligned(Anchor::kLeft);
  const auto damage = Label(line, "Damage", {}, kLabel.In(kAmber)).Right(220, 176).Aligned(Anchor::kRight);
  const auto percent = Label(line, "Percent", {}, kCaption).Right(170).Aligned(Anchor::kRight);
  const BarParts share = Bar(row, "Share", kAmber);
  share.track.Fill({.left = 124, .top = 60, .bottom = 8});
  return {row, icon, name, level, damage, percent, share.fill};
}

// The paths are the names that AddResultScreen gives its nodes; renaming one there detaches its
// track here. The parts overlap on the way in: header until 0.3, window from 0.2 to 0.45, buttons
// from 0.4 to 0.6. "Opened" comes at 0.7, when nothing moves any more, and sets off the drops.
AnimationClip ResultOpening() {
  return AnimationClip::Once(0.7f)
      .Value("", SetOpacity, {{0, 0}, {0.2f, 1}})
      .Pose("Page/Header", Channel::Scale, {{0, 2.2f}, {0.3f, 1, Ease::Overshoot}})
      .Pose("Page/Window", Channel::Scale, {{0.2f, 0.85f}, {0.45f, 1, Ease::Overshoot}})
      .Value("Page/Window", SetOpacity, {{0.2f, 0}, {0.35f, 1}})
      .Value("Page/Buttons", SetOpacity, {{0.4f, 0}, {0.6f, 1}})
      .Raise(0.7f, "Opened");
}

}  // namespace

void AddPausePopup(SceneObject& parent, HUDController& hud) {
  const Node screen = Group(parent, "PausePopup").Hidden();
  auto& popup = screen.Add<PausePopup>();
  hud.PausePopup = popup;
  // The clip moves nothing: it is a delay of 0.2 seconds before the reward previews start, as a
  // routine on the popup. The captured reference names the component on the screen, not a local of
  // this function, so it still holds after the return.
  Motion::Play(screen, "HUD/Pause", [] { return AnimationClip::Once(0.2f).Raise(0.2f, "Opened"); })
      .On("Opened")
      .Subscribe(popup, [&popup] { popup.StartRoutine(popup.SpawnRewardPreviews()); });

  const Node body = FramedPopup(screen, "Paused", {kWindowWidth, 720}).body;
  SectionTitle(body, "Earned", "Earned so far");
  // 84 + 210 puts the well's end at 294, and the note starts 20 further down, at 314. Change one
  // and the other must follow.
  AddDropArea(body, popup, 0.1f).Top(210, 84);
  Label(body, "Note", "Retreat ends the battle. You keep what you have earned.", kCaption).Top(60, 314);

  const Node buttons = Group(body, "Buttons").Bottom(kButtonSize.y, 8).Row(48);
  TextButton(buttons, "Retreat", "Retreat", kRed).OnClick(hud, &HUDController::OnRetreatButtonPressed);
  TextButton(buttons, "Continue", "Continue", kGreen).OnClick(hud, &HUDController::OnContinueButtonPressed);
}

void AddResultScreen(SceneObject& parent, HUDController& hud) {
  const Node screen = Group(parent, "Result").Hidden();
  auto& result = screen.Add<BattleResultScreen>();
  hud.battleResultScreen = result;
  result.weaponSprites = WeaponSprites();
  result.InventoryItemPrefab = StarIconTemplate();
  Motion::Play(screen, "HUD/Result", ResultOpening)
      .On("Opened")
      .Subscribe(result, &BattleResultScreen::SpawnDropItems);
  AddBackdrop(screen);

  const Node page = Group(screen, "Page").Column(36);
  const Node header = Group(page, "Header").Size(kWindowWidth, 200);
  // A lost battle keeps this ember behind its grey word; under a won one's sun it only warms the light.
  Glow(header, "Ember", kRed.Shaded(0.55f).WithAlpha(0.5f)).Centered({1000, 420});
  const Node sun = Group(header, "Sun").Centered({1100, 1100});
  Sunburst(sun, "Rays", kAmber.WithAlpha(0.6f));
  Glow(sun, "Glow", kAmber.WithAlpha(0.6f)).Centered({1000, 460});
  result.risingSun = sun;
  result.headerText = Label(header, "Outcome", {}, kDisplay.Sized(150));

  const auto window =
      Panel(page, "Window", Window()).Size(kWindowWidth, 0).Column(14, Anchor::kTop, Insets::All(kMargin));
  // The height of 0 above is only a start: the window takes its height from its rows.
  window.StretchChildren().FitHeight();
  SectionTitle(window, "DamageTitle", "Damage dealt");
  for (int i = 0; i < PlayerWeapons::maxWeaponCount; ++i) result.weapons.push_back(AddWeaponRow(window));
  SectionTitle(window, "DropsTitle", "Rewards");
  // Room for two rows of icons, with a gap above, between and below them.
  AddDropArea(window, result, 0.25f).Size(kInnerWidth, 2 * kRewardIconSize.y + 3 * kGap);

  const Node buttons = Group(page, "Buttons").Size(kWindowWidth, 180).Row(48, Anchor::kTop);
  const auto doubler =
      AdButton(buttons, "Double", "Double").OnClick(result, &BattleResultScreen::OnDoubleDropsButtonPressed);
  result.AdButton = doubler;
  result.doubleAdCounter =
      Label(doubler, "Counter", {}, kSmall.In(kTextDim)).Around(Anchor::kBottom, {0, -28}, {300, 44});
  TextButton(buttons, "Ok", "OK", kGreen).OnClick(result, &BattleResultScreen::OnOkButtonPressed);
}

}  // namespace Content
