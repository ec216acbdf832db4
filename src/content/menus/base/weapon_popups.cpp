// The popup of an owned weapon, and that of a card which one of its milestones links to.
#include "content/hud/hud_parts.h"
#include "content/menus/base/base_parts.h"
#include "content/menus/popups.h"
#include "content/menus/reward_icons.h"
#include "foundation/sound/sound_manager.h"

namespace Content {

using namespace Theme;
using Ostrel::CurrencyTypes;
using Ostrel::WeaponInfoPopup;
using Ostrel::WeaponMilestoneEntry;

namespace {

constexpr float kWindowWidth = 1000;
// The width left between the window's side margins; the milestone rows and the two stat columns
// are measured by it.
constexpr float kBodyWidth = kWindowWidth - 2 * kMargin;

// Extends the shared hide graph with an "Upgrade" state of 0.6 seconds. The paths spell out nodes
// that the frame and AddSummary create, so a node renamed there must be renamed here as well.
AnimatorGraph PopupGraph() {
  constexpr float kLength = 0.6f;
  const std::string portrait = "Window/Body/Summary/Portrait";
  // Swells to 1.3 times the size at 0.15 seconds and is back to normal at 0.45, before the clip
  // ends.
  const Curve bump{{0, 1}, {0.15f, 1.3f, Ease::Out}, {0.45f, 1, Ease::Smooth}};

  AnimatorGraph graph = HideGraph();
  // The burst is switched on at once, stays opaque until 0.2 seconds and has faded out by the end,
  // where the step switches it off. "Fanfare" is raised at the start, and BuildWeaponInfoPopup
  // answers it with the sound.
  graph.State("Upgrade", AnimationClip::Once(kLength)
                             .Pose(portrait + "/Icon", Channel::Scale, bump)
                             .Pose(portrait + "/Level", Channel::Scale, bump)
                             .Pose(portrait + "/Burst", Channel::Scale, {{0, 0.4f}, {kLength, 1, Ease::Out}})
                             .Active(portrait + "/Burst", {{0, 1}, {kLength, 0, Ease::Step}})
                             .Value(portrait + "/Burst", SetOpacity, {{0.2f, 1}, {kLength, 0}})
                             .Raise(0, "Fanfare"));
  // No edge added here leads from "Upgrade" back to "Shown", so hiding has to be reachable from
  // "Upgrade" directly.
  graph.From("Upgrade", "Hiding", When::Trigger("hide"));
  // "Upgrade" also leads to itself, so a second upgrade can play the clip again while the popup is
  // still open.
  for (const char* from : {"Shown", "Upgrade"}) graph.From(from, "Upgrade", When::Trigger("upgrade"));
  return graph;
}

// The lock shakes until 0.32 seconds, then grows to 2.2 times its size while the dark cover fades,
// and the whole row swells slightly. "Finished" comes at 0.7 seconds, just when the cover has
// become fully clear.
AnimatorGraph MilestoneGraph() {
  constexpr float kLength = 0.7f;
  AnimatorGraph graph;
  graph.State("Idle").State(
      "Unlock",
      AnimationClip::Once(kLength)
          .Pose("Locked/Lock", Channel::TurnZ, {{0, 0}, {0.07f, 18}, {0.16f, -18}, {0.25f, 14}, {0.32f, 0}})
          .Pose("Locked/Lock", Channel::Scale, {{0.3f, 1}, {kLength, 2.2f, Ease::Out}})
          .Pose("", Channel::Scale, {{0.3f, 1}, {0.42f, 1.04f, Ease::Out}, {kLength, 1, Ease::Smooth}})
          .Value("Locked", SetOpacity, {{0.35f, 1}, {kLength, 0}})
          .Raise(0.3f, "Fanfare")
          .Raise(kLength, "Finished"));
  // There is no way back to "Idle": once unlocked, a row stays in the clip's last pose.
  return graph.From("Idle", "Unlock", When::Trigger("unlock"));
}

// Builds one stat cell from the right edge inwards: the gain takes 126 after a margin of 6 and so
// ends at 132, and the value starts at 142, which leaves 10 between them.
void BuildStatRow(SceneObject& root) {
  auto& row = NodeOf(root).Add<WeaponStatEntry>();
  Panel(root, "Back", Flat(kNight, 14)).Fill(Insets::Sides(4, 3));
  const TextStyle style = kLabel.Sized(30);
  row.statText = Label(root, "Name", "", style.In(kTextDim)).Left(210, kGap).Aligned(Anchor::kLeft);
  row.valueText = Label(root, "Value", "", style).Right(150, 142).Aligned(Anchor::kRight);
  row.nextValueText = Label(root, "Gain", "", style).Right(126, 6).Aligned(Anchor::kLeft);
}

// Template of one milestone. The level and the description are empty here and are reached through
// the entry's fields.
void BuildMilestoneRow(SceneObject& root) {
  auto& row = NodeOf(root).Size(kBodyWidth, kTapSize).Add<WeaponMilestoneEntry>();
  Panel(root, "Face");
  const BadgeParts level = Badge(root, "Level", "", kAmber);
  level.badge.At(Anchor::kLeft, {18, 0}, {78, 78});
  level.text->fontSize = 38;
  row.unlockLevelText = level.text;

  // As tall as the row, so that a link in it is as easy to hit as a button.
  const auto text =
      Label(root, "Text", "", kBody.Sized(34)).Fill({.left = 116, .right = 100}).Aligned(Anchor::kLeft);
  row.description = text;
  row.clickableText = text.Add<ClickableText>();

  Picture(root, "Reached", "Icons/Ui/Check").At(Anchor::kRight, {-24, 0}, {56, 56});
  // Added after the face, the text and the check mark, so it darkens them. The lock is centred 52
  // from the right edge, and so is the check mark (24 + 56 / 2), which therefore appears in its
  // place when the cover fades.
  const auto locked = Panel(root, "Locked", Flat(kInk.WithAlpha(0.45f), kRadius));
  Picture(Panel(locked, "Lock", Flat(kNight, 100)).Around(Anchor::kRight, {-52, 0}, {76, 76}), "Icon",
          "Icons/Ui/Lock")
      .Fill(12);
  row.locked = locked;

  // The rows share one cached graph under this key, but each has an animator of its own.
  row.animator = root.Add<Animator>(Resources::Cached("Menus/Milestone", MilestoneGraph), TimeBase::Real);
  // The event names must match those that MilestoneGraph raises.
  row.animator->On("Finished").Subscribe(row, &WeaponMilestoneEntry::OnUnlockAnimationFinished);
  row.animator->On("Fanfare").Subscribe([] { PlaySoundFX("WeaponUnlock"); });
}

// Makes the top row: the portrait with its level badge on the left, and the description beside it.
// The node names "Summary", "Portrait", "Burst", "Icon" and "Level" are the ones that PopupGraph
// animates.
void AddSummary(WeaponInfoPopup& popup, SceneObject& body) {
  constexpr float kPortraitSize = 280;
  const Node summary = Group(body, "Summary").Size(0, kPortraitSize + 16);
  const auto portrait =
      Panel(summary, "Portrait", TintedCard(kBlue)).At(Anchor::kTopLeft, {}, Vec2(kPortraitSize));
  // Hidden until the upgrade clip switches it on, and added before the icon so that it lies behind
  // it.
  Sunburst(portrait, "Burst", kAmber).Centered({640, 640}).Hidden();
  popup.icon = Picture(portrait, "Icon").Centered({220, 220}, {0, 10});
  const BadgeParts level = Badge(portrait, "Level", "", kAmber);
  // Centred 12 above the portrait's lower edge and 58 high, so it hangs 17 below that edge.
  level.badge.Around(Anchor::kBottom, {0, 12}, {170, 58});
  level.text->fontSize = 36;
  popup.levelText = level.text;

  // The summary is 16 taller than the portrait, and the bottom inset of 16 takes that off again,
  // so both end level.
  const auto well = Panel(summary, "About", Well()).Fill({.left = kPortraitSize + kGap, .bottom = 16});
  popup.description =
      Label(well, "Description", "", kBody).Fill(Insets::Sides(28, 12)).Aligned(Anchor::kLeft);
}

// Adds the stats and the milestones as two scroll lists. Both are left empty, and the popup gets a
// container and an entry template for each.
void AddTables(WeaponInfoPopup& popup, SceneObject& body) {
  const ScrollParts stats = ScrollList(body, "Stats");
  // Starts one line high; the popup holds this layout, apart from the container inside it.
  popup.statsViewportLayout = stats.view.Size(0, WeaponInfoPopup::kStatLineHeight);
  // Two columns, each half the body wide, so five stats would take three lines.
  popup.statsContainer =
      stats.content.Grid({kBodyWidth / 2, WeaponInfoPopup::kStatLineHeight}, 0, 2).FitHeight();
  popup.weaponStatEntryTemplate = MakeTemplate("Stat", BuildStatRow);

  // It has room for five milestones, so that none unlocks out of sight; more would scroll.
  constexpr float kSpacing = 10;
  SectionTitle(body, "Heading", "Milestones");
  const ScrollParts milestones = ScrollList(body, "Milestones");
  // Five rows need four gaps between them; counting five leaves 10 to spare.
  milestones.view.Size(0, 5 * (kTapSize + kSpacing));
  popup.milestoneContainer = milestones.content.Column(kSpacing, Anchor::kTop).FitHeight();
  popup.milestoneEntryTemplate = MakeTemplate("Milestone", BuildMilestoneRow);
}

// Adds the prices and the upgrade button as well as the line for the maximum level. None of them
// is hidden here; the popup holds a reference to each part.
void AddUpgrade(WeaponInfoPopup& popup, SceneObject& body) {
  const Node prices = Group(body, "Prices").Size(0, 76).Row(kGap);
  popup.pricesGO = prices;
  const auto addPrice = [&](std::string name, CurrencyTypes currency) {
    return IconWithText(Panel(prices, std::move(name), Pill()).Size(400, 76), "Line", CurrencyArt(currency),
                        "", kLabel.Sized(40));
  };
  popup.goldCostText = addPrice("Gold", CurrencyTypes::GOLD).text;
  // The blueprint's icon gets a second picture inside it, inset by a tenth on each side. It has no
  // art yet, and the popup reaches it as blueprintIcon.
  const IconText blueprints = addPrice("Blueprints", CurrencyTypes::BLUEPRINTS);
  popup.blueprintCostText = blueprints.text;
  popup.blueprintIcon = Picture(blueprints.icon, "Weapon").Span(Vec2(0.1f), Vec2(0.9f));

  const Node upgrade = Group(body, "Upgrade").Size(0, kButtonSize.y);
  // The popup keeps this outer row, not the button in it, so hiding it takes the whole row away.
  popup.upgradeButton = upgrade;
  TextButton(upgrade, "Button", "Upgrade", kGreen).OnClick(popup, &WeaponInfoPopup::OnClickUpgrade);

  popup.maxLevel = IconWithText(body, "MaxLevel", "Icons/Ui/Trophy", "Maximum level", kHeading.In(kAmber))
                       .row.Size(0, kTapSize);
}

}  // namespace

void BuildWeaponInfoPopup(SceneObject& root, WeaponInfoPopup& popup) {
  // The height of 0 is a start value; FitToBody makes the window follow its contents.
  const PopupFrame frame = FramedPopup(root, "", {kWindowWidth, 0});
  frame.FitToBody(16);
  frame.OnClose(popup, [&popup] { popup.PlayCloseAnimation(); });
  popup.Title = frame.title;
  popup.iconBucket = WeaponSprites();
  // The close button just starts the animation; the popup itself is closed by the callback passed
  // here.
  popup.animator = AddHideAnimation(
      popup, [&popup] { popup.Close(); }, Resources::Cached("Menus/WeaponPopup", PopupGraph));
  popup.animator->On("Fanfare").Subscribe([] { PlaySoundFX("Upgrade"); });

  // The order of these calls is the order of the sections from top to bottom.
  AddSummary(popup, frame.body);
  AddTables(popup, frame.body);
  AddUpgrade(popup, frame.body);
}

// Unlike the weapon's popup, this one has a fixed size and no hide animation, so its close button
// goes straight to OnClickClose.
void BuildUpgradeCardPopup(SceneObject& root, Ostrel::UpgradeCardPopup& popup) {
  const PopupFrame frame = FramedPopup(root, "", {760, 760});
  frame.OnClose(popup, [&popup] { popup.OnClickClose(); });
  popup.titleText = frame.title;
  popup.iconBucket = CardIcons();

  // Starts 12 below the top and is 260 high, so it ends at 272, 28 above the description's panel.
  const auto tile = Panel(frame.body, "Tile", TintedCard(kViolet)).At(Anchor::kTop, {0, -12}, {260, 260});
  popup.icon = Picture(tile, "Icon").Fill(kMargin);
  popup.descriptionText =
      Label(Panel(frame.body, "About", Well()).Fill({.top = 300}), "Description", "", kBody.Sized(40))
          .Fill(28);
}

}  // namespace Content
