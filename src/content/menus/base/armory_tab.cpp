// The armory: the weapon cards, above the research bench.
#include "content/menus/base/base_parts.h"
#include "content/menus/reward_icons.h"
#include "menus/armory/weapon_card.h"

namespace Content {

using namespace Theme;
using Ostrel::ArmoryMenu;
using Ostrel::CurrencyTypes;
using Ostrel::WeaponCard;

namespace {

// Used for the card itself and for the grid's cells, which have to agree.
constexpr Vec2 kCardSize{325, 332};
constexpr float kBenchHeight = 200;

// The paths are those of the objects that BuildWeaponCard names, so renaming one there breaks its
// animation here. "Upgraded" can cut in from any state and ends in "Idle"; if CanUpgrade still
// holds, the card goes on from there to "Ready".
AnimatorGraph CardGraph() {
  constexpr float kBeat = 1.2f;
  constexpr float kBump = 0.7f;
  AnimatorGraph graph;
  // A clip of no length, there only to switch the arrow and its frame off again after "Ready".
  graph.State("Idle", AnimationClip::Once(0).Active("Content/Ready", Curve::Constant(0)));
  graph.State("Ready", AnimationClip::Loop(kBeat)
                           .Active("Content/Ready", Curve::Constant(1))
                           .Pose("Content/Ready/Arrow", Channel::MoveY, Curve::Wave(kBeat, 7)));
  // The flash is switched on at 0 and, by its stepped key, off only at 0.7, just when its opacity
  // has reached 0. The card's bump is over by 0.4, while the level takes the whole time to shrink
  // back.
  graph.State(
      "Upgraded",
      AnimationClip::Once(kBump)
          .Pose("Content", Channel::Scale, {{0, 1}, {0.12f, 1.12f, Ease::Out}, {0.4f, 1, Ease::Smooth}})
          .Pose("Content/Level", Channel::Scale, {{0, 1}, {0.2f, 1.6f, Ease::Out}, {kBump, 1, Ease::Smooth}})
          .Active("Content/Flash", {{0, 1}, {kBump, 0, Ease::Step}})
          .Value("Content/Flash", SetOpacity, {{0, 1}, {kBump, 0}}));
  graph.FromAny("Upgraded", When::Trigger("Upgraded")).From("Upgraded", "Idle", When::Finished());
  return graph.From("Idle", "Ready", When::True("CanUpgrade"))
      .From("Ready", "Idle", When::False("CanUpgrade"));
}

// Adds the panel for a locked weapon and hands it to the card along with the text for the unlock
// condition, which starts empty.
void BuildLock(WeaponCard& card, SceneObject& content) {
  ShapeStyle style = Well();
  style.top = kNavy;
  style.borderTop = kSlate;
  const auto lock = Panel(content, "Locked", style);
  card.locked = lock;
  Picture(lock, "Lock", "Icons/Ui/Lock").Centered({120, 120}, {0, 8}).Tinted(kTextDim);
  card.unlockAtText = Label(lock, "UnlockAt", "", kLabel.Sized(32).In(kTextDim)).Bottom(60, 24, 12);
}

// Builds one card as a template. The texts and the icon are left empty, and the WeaponCard
// receives references to them so that they can be filled in later.
void BuildWeaponCard(SceneObject& root) {
  auto& card = NodeOf(root).Centered(kCardSize).Add<WeaponCard>();
  SceneObject& content = *MakeTappable(root).OnClick(card, &WeaponCard::OnClick)->content;
  card.iconBucket = WeaponSprites();
  // All cards share one cached graph, though each has its own animator. It runs on real time,
  // apart from the time of the game.
  card.animator = root.Add<Animator>(Resources::Cached("Menus/WeaponCard", CardGraph), TimeBase::Real);

  Panel(content, "Face");
  Glow(content, "Glow", kBlue.WithAlpha(0.55f)).Centered({300, 260}, {0, 20});
  card.icon = Picture(content, "Icon").Centered({168, 168}, {0, 20});
  card.levelText = Label(content, "Level", "", kLabel.In(kAmber)).Bottom(46, 60);

  const BarParts bar = Bar(content, "Blueprints", kBlue);
  bar.track.Bottom(46, 16, 26);
  Picture(bar.track, "Icon", CurrencyArt(CurrencyTypes::BLUEPRINTS)).Around(Anchor::kLeft, {16, 2}, {62, 62});
  card.progress = bar.fill;
  card.progressText = Label(bar.track, "Count", "", kSmall.Sized(30));

  // Hidden at first, as is "Flash" below; the clips of CardGraph switch them on.
  const auto ready = Panel(content, "Ready", Outline(kGreen, 6, kRadius)).Hidden();
  Picture(ready, "Arrow", "Icons/Ui/ArrowUp").At(Anchor::kBottomRight, {-16, 76}, {68, 68});

  BuildLock(card, content);
  card.nameText = Label(content, "Name").Top(54, 10, 12);
  Panel(content, "Flash", Flat(kAmber.WithAlpha(0.7f), kRadius)).Hidden();
}

void BuildResearchBench(ArmoryMenu& menu, SceneObject& tab) {
  // The bench blocks taps so that they do not go through to what lies beneath it.
  const auto bench = Panel(tab, "Bench", Window()).Bottom(kBenchHeight, kMargin, kMargin).BlockTaps();
  Picture(bench, "Icon", "Icons/Ui/Research").At(Anchor::kLeft, {24, 0}, {130, 130});
  // The 170 on the left clears the icon, which ends at 24 + 130 = 154. The 520 on the right leaves
  // room for the two buttons, 320 and 132 wide, with their margin and gap.
  Label(bench, "Hint", "Raises one of your weakest weapons.", kBody.Sized(32))
      .Fill({170, 520, kGap, kGap})
      .Aligned(Anchor::kLeft);

  const auto research = BlankButton(bench, "Research")
                            .At(Anchor::kRight, {-kMargin, 0}, {320, 148})
                            .OnClick(menu, &ArmoryMenu::OnClickResearch);
  Label(*research->content, "Label", "Research", kHeading).Top(60, 10);
  const auto pill = Panel(*research->content, "Cost", Pill()).Bottom(54, 12, 44);
  menu.researchCostText =
      IconWithText(pill, "Line", CurrencyArt(CurrencyTypes::TECH), "", kLabel.Sized(32)).text;
  menu.researchDot = NotificationDot(research);

  // Its offset steps over the Research button, so the 320 here must follow that button's width.
  const auto more = BlankButton(bench, "MoreTech", kBlue)
                        .At(Anchor::kRight, {-kMargin - 320 - kGap, 0}, {132, 148})
                        .OnClick(menu, &ArmoryMenu::OnClickBuyMoreTech);
  Picture(*more->content, "Tech", CurrencyArt(CurrencyTypes::TECH)).Centered({92, 92}, {-4, 6});
  Picture(*more->content, "Plus", "Icons/Ui/Plus").At(Anchor::kBottomRight, {-8, 10}, {56, 56});
  menu.techDot = NotificationDot(more);
}

}  // namespace

// Creates no cards itself: the menu gets a parent and a template to make them from. The bench is
// built last, since its buttons and texts are tied to that same menu.
ArmoryMenu& BuildArmoryTab(SceneObject& tab) {
  auto& menu = tab.Add<ArmoryMenu>();
  const ScrollParts list = ScrollList(tab, "Weapons");
  // Ends the list 8 above the bench, which is kBenchHeight tall and raised by kMargin.
  list.view.Fill({.bottom = kBenchHeight + kMargin + 8});
  // The content grows with its rows of cards, which gives the list its length to scroll.
  menu.cardListParent = list.content.Grid(kCardSize, kGap, 0, Anchor::kTop, Insets::Sides(0, 12)).FitHeight();
  menu.weaponCardPrefab = MakeTemplate("WeaponCard", BuildWeaponCard);
  BuildResearchBench(menu, tab);
  return menu;
}

}  // namespace Content
