/*
 * Builds the popup that fills the experience bar and, after a new level, shows the prizes. An
 * animator graph leads through the stages, and control passes back and forth: clips raise events
 * that call LevelUpPopup, and its triggers and flags move the graph on. The graph finds objects by
 * their path below the popup's root, so the names given in the build functions must match those in
 * the clips. Closing is a state of this graph too, whose last event closes the popup.
 */
#include "content/menus/shell/level_up_popup.h"

#include "content/menus/popups.h"
#include "content/menus/reward_icons.h"
#include "menus/menu_helpers.h"
#include "menus/rewards/level_up_popup.h"

namespace Content {

using namespace Theme;

namespace {

// Shared by the bar and by FollowFill, so that the flare keeps to the fill when the width changes.
constexpr float kBarWidth = 680;
constexpr Vec2 kPrizeSize{640, 440};
constexpr Vec2 kPrizePlace{0, -250};
constexpr Vec2 kRewardPlace{0, -32};
// A row of three icons is 480 wide plus two gaps, and at this scale 552 plus 2.3 gaps, to fit a
// panel of 640.
constexpr float kRewardScale = 1.15f;
// A weapon and the currencies of the levels on the way share the prize's row, each in a narrower panel. It
// holds two rewards at their full size, or three smaller ones in a row.
constexpr float kPairedWidth = 480;
// Three icons come to 384 plus 1.6 gaps at this scale, within the 480 of the narrow panel. Two at
// the full scale take 368 plus 1.15 gaps.
constexpr float kPairedSmallScale = 0.8f;

// Puts the flare at the end of the bar's fill.
void FollowFill(SceneObject& flare, float) {
  const float fill = flare.GetInParents<LevelUpPopup>()->animator->GetFloat("flarePosBlend");
  RectOf(flare).SetAnchoredPosition({fill * kBarWidth, 0});
}

// The size of a row of that many reward icons.
constexpr Vec2 RewardRow(int icons) {
  return {icons * kRewardIconSize.x + (icons - 1) * kGap, kRewardIconSize.y};
}

// Moves the two panels, built on the same spot, to either side of it. Their centres end up one
// panel width plus a gap apart, which leaves just the gap between them. It sets absolute values,
// so it can run repeatedly without the panels drifting.
void PairPrizes(SceneObject& view, float) {
  const float shift = (kPairedWidth + kGap) / 2;
  NodeOf(*view.Find("Weapon")).Centered({kPairedWidth, kPrizeSize.y}, kPrizePlace - Vec2(shift, 0));
  NodeOf(*view.Find("Currency")).Centered({kPairedWidth, kPrizeSize.y}, kPrizePlace + Vec2(shift, 0));
  SceneObject& reward = *view.Find("Currency/Reward");
  // Counted while the popup runs, because the rewards aren't there yet when the template is built.
  // They must have been added before this for the row to get the right size.
  const bool few = reward.childCount() <= 2;
  NodeOf(reward).Centered(RewardRow(few ? 2 : 3), kRewardPlace);
  reward.SetLocalScale(few ? kRewardScale : kPairedSmallScale);
}

// The clip has no length, as it only switches objects on. The button comes with the prize, so the
// popup can't be left by it any earlier.
AnimationClip Reveal(std::string prize) {
  return AnimationClip::Once(0)
      .Active("LevelUp/" + prize, Curve::Constant(1))
      .Active("LevelUp/Continue", Curve::Constant(1));
}

// Without a new level the way is Intro, Filling, Filled, Closing. With one it goes from Filled to
// LevelUp, then Reward, and on to one of the three prize states. Intro, Filling and LevelUp each
// wait for a trigger from the popup, so one that never comes leaves the popup standing there.
AnimatorGraph LevelUpGraph() {
  constexpr const char* kFlare = "Progress/Bar/Flare";
  AnimatorGraph graph;
  graph.Parameter("flarePosBlend");
  graph.State("Intro", AnimationClip::Once(0.45f).Raise(0.45f, "StartExpAnimation"));
  graph.State("Filling", AnimationClip::Loop(1)
                             .Active(kFlare, Curve::Constant(1))
                             .Value(kFlare, FollowFill, Curve::Constant(0)));
  graph.State("Filled", AnimationClip::Once(0.5f).Active(kFlare, Curve::Constant(0)));
  graph.State("LevelUp", AnimationClip::Once(0.45f)
                             .Active("Progress", Curve::Constant(0))
                             .Active("LevelUp", Curve::Constant(1))
                             .Raise(0.45f, "ShowLevelUpRewards"));
  // Two brief states that only choose the prize: the first asks for a weapon, the second, reached
  // only with a weapon, for currencies. With "weaponUnlocked" true and "currencyRewarded" false
  // the way is Reward, Unlocked, Weapon. The flags have to be set before these states run out.
  graph.State("Reward", AnimationClip::Once(0.01f)).State("Unlocked", AnimationClip::Once(0.01f));
  graph.State("Weapon", Reveal("Weapon")).State("Currency", Reveal("Currency"));
  graph.State("Both", Reveal("Weapon")
                          .Active("LevelUp/Currency", Curve::Constant(1))
                          .Value("LevelUp", PairPrizes, Curve::Constant(1)));
  // The empty path means the popup's root. It stops taking input while it fades, so a second tap
  // can't interfere.
  graph.State("Closing", AnimationClip::Once(0.2f)
                             .Value("", SetOpacity, {{0, 1}, {0.2f, 0}})
                             .Value("", Motion::SetInteractable, Curve::Constant(0))
                             .Raise(0.2f, "Closed"));

  graph.From("Intro", "Filling", When::Trigger("02_applyExp"));
  graph.From("Filling", "Filled", When::Trigger("03_closeOrLevelUp"));
  // "levelUp" must be true before the half second of "Filled" is over, or the popup closes.
  graph.From("Filled", "LevelUp", When::True("levelUp")).From("Filled", "Closing", When::Finished());
  graph.From("LevelUp", "Reward", When::Trigger("04_showReward"));
  graph.From("Reward", "Unlocked", When::True("weaponUnlocked")).From("Reward", "Currency", When::Finished());
  graph.From("Unlocked", "Both", When::True("currencyRewarded")).From("Unlocked", "Weapon", When::Finished());
  for (const char* prizes : {"Weapon", "Currency", "Both"})
    graph.From(prizes, "Closing", When::Trigger("hide"));
  return graph;
}

// Ring and inset follow the font size: 68 gives an inset of 8.5 and a line of 4.25. The radius of
// 1000 is far above half of either disc, which makes the ring round.
Widget<Text> LevelMedal(Widget<Shape> disc, float fontSize) {
  Panel(disc, "Ring", Outline(kText.WithAlpha(0.35f), fontSize / 16, 1000)).Fill(fontSize / 8);
  return Label(disc, "Level", "", kDisplay.Sized(fontSize));
}

void BuildProgress(SceneObject& root, LevelUpPopup& popup) {
  const auto window = Panel(root, "Progress", Window()).Centered({960, 520}).BlockTaps();
  Motion::PopIn(window);
  Label(window, "Title", "Experience Gained", kTitle).Top(110, kGap);
  popup.expIcon = ExperienceIcon(window, "Gained").Centered({190, 190}, {0, 28});

  const BarParts bar = Bar(window, "Bar", kGreen);
  bar.track.At(Anchor::kBottom, {60, 70}, {kBarWidth + 12, 68});
  popup.expBarFill = bar.fill;
  // Hidden until "Filling" switches it on. It is anchored to the left end of the track, from where
  // FollowFill measures.
  Glow(bar.track, "Flare", kText).Around(Anchor::kLeft, {}, {130, 170}).Hidden();
  popup.prevLevelNumber = LevelMedal(
      Panel(bar.track, "Medal", Glossy(kAmber, 1000)).Around(Anchor::kLeft, {-62, 0}, {132, 132}), 68);
}

// Both panels start hidden, in the same place and at full width, as usually just one is shown.
// PairPrizes changes that when there are two.
void BuildPrizes(SceneObject& view, LevelUpPopup& popup) {
  const auto addPrize = [&](std::string name, std::string caption) {
    const auto panel = Panel(view, std::move(name), Window()).Centered(kPrizeSize, kPrizePlace).Hidden();
    Motion::PopIn(panel);
    Label(panel, "Caption", std::move(caption), kHeading.In(kAmber)).Top(80, 14);
    return panel;
  };

  const auto weapon = addPrize("Weapon", "New Weapon");
  const auto picture = TapArea(weapon, "Picture").Centered({240, 240}, {0, 4});
  picture.OnClick(popup, &LevelUpPopup::OnWeaponIconPressed);
  popup.unlockedWeaponIcon = Picture(Panel(*picture->content, "Tile", TintedCard(kBlue)), "Icon").Fill(kGap);
  popup.unlockedWeaponName = Label(weapon, "Name", "", kHeading).Bottom(80, 16);
  popup.weaponSpriteBucket = WeaponSprites();

  // Room for the rewards of three levels reached at once.
  const Node reward = RewardGrid(
      Group(addPrize("Currency", "Promotion Bonus"), "Reward").Centered(RewardRow(3), kRewardPlace));
  reward.object().SetLocalScale(kRewardScale);
  popup.currencyRewardContainer = reward;
  popup.currencyIconPrefab = RewardIconTemplate();
}

void BuildLevelUp(SceneObject& root, LevelUpPopup& popup) {
  constexpr Vec2 kMedalPlace{0, 250};
  // Stays hidden until the state "LevelUp" switches it on and the progress window off.
  const Node view = Group(root, "LevelUp").Hidden();
  Motion::PopIn(view);
  // Reaches 300 beyond the view on each side.
  Solid(view, "Shade", kScrim).Fill(-300);
  Sunburst(view, "Rays", kAmber.WithAlpha(0.7f)).Centered({1400, 1400}, kMedalPlace);
  Glow(view, "Glow", kAmber.WithAlpha(0.6f)).Centered({800, 800}, kMedalPlace);
  Label(view, "Title", "Level Up!", kDisplay.Sized(130)).Centered({900, 180}, {0, 560});
  popup.newLevelNumber =
      LevelMedal(Panel(view, "Medal", Glossy(kAmber, 1000)).Centered({340, 340}, kMedalPlace), 190);
  BuildPrizes(view, popup);

  const auto next =
      TextButton(view, "Continue", "Continue", kGreen).Centered(kButtonSize, {0, -590}).Hidden();
  // The button gets two handlers, this one for the click sound and the next for closing. The
  // trigger "hide" leads on only from the three prize states, the same ones that show the button.
  next.OnClick(PlayMenuClick);
  Motion::PopIn(next.OnClick(popup, [&popup] { popup.SetAnimationTrigger("hide"); }));
}

void BuildLevelUpPopup(SceneObject& root, LevelUpPopup& popup) {
  Motion::FadeIn(Scrim(root));
  BuildProgress(root, popup);
  BuildLevelUp(root, popup);

  auto& animator = root.Add<Animator>(Resources::Cached("Menus/LevelUp", LevelUpGraph), TimeBase::Real);
  // The names must match those raised in LevelUpGraph, or the popup would wait for a step that
  // doesn't come.
  animator.On("StartExpAnimation").Subscribe(popup, &LevelUpPopup::StartExpAnimation);
  animator.On("ShowLevelUpRewards").Subscribe(popup, &LevelUpPopup::ShowLevelUpRewards);
  animator.On("Closed").Subscribe(popup, [&popup] { popup.ClosePopup(); });
  popup.animator = animator;
}

}  // namespace

void RegisterLevelUpPopup() { RegisterPopup("LevelUpPopup", BuildLevelUpPopup); }

}  // namespace Content
