// What stays on the screen throughout a battle: the wave and the buttons above, the wall and its weapons
// below.
#include "battle/hud/enemy_health_bar.h"
#include "battle/weapons/player_weapons.h"
#include "content/hud/hud_parts.h"
#include "content/menus/reward_icons.h"

namespace Content {

using namespace Theme;

namespace {

// Also the height of the wave panel, which keeps it level with the buttons at either side: all
// three hang kMargin below the top.
constexpr float kCornerButton = 120;
constexpr float kSlotSize = 132;

// Lets the battle show through.
ShapeStyle Glass() {
  return {.top = kNavy.WithAlpha(0.86f),
          .bottom = kNight.WithAlpha(0.9f),
          .radius = kRadius,
          .borderWidth = 3,
          .borderTop = kEdge,
          .borderBottom = kSlate,
          .shadow = kInk.WithAlpha(0.4f),
          .shadowBlur = 16,
          .shadowOffset = {0, -4}};
}

// Gives the room inside the rim, for the fills.
Node Track(SceneObject& parent) { return Group(Panel(parent, "Track", Flat(kInk, 100)), "Room").Fill(5); }

// White, for a tint to colour.
Ref<UIWidthHeightPercent> AddFill(SceneObject& room, std::string name, Color tint) {
  const auto fill =
      Panel(room, std::move(name), {.top = kText, .bottom = kText.Shaded(0.68f), .radius = 100});
  // Placed at the left with no size of its own; the width is left to the component returned here,
  // which is what the bars keep.
  return fill.At(Anchor::kLeft, {}, {}).Tinted(tint).Add<UIWidthHeightPercent>();
}

void AddWaveBar(SceneObject& parent, HUDController& hud) {
  const auto panel = Panel(parent, "Waves", Glass()).At(Anchor::kTop, {0, -kMargin}, {660, kCornerButton});
  auto& bar = panel.Add<WaveProgressBar>();
  hud.progressBar = bar;
  bar.animationDuration = 0.18f;
  bar.stageName = Label(panel, "Stage", {}, kLabel.Sized(40))
                      .At(Anchor::kTopLeft, {28, -8}, {280, 56})
                      .Aligned(Anchor::kLeft);

  // The row sets its words down in the order they are made, pushed to the right: with 3 of 10 they
  // read "Wave 3/10". The two numbers start empty.
  const Node count = Group(panel, "Count").At(Anchor::kTopRight, {-24, -8}, {300, 56}).Row(6, Anchor::kRight);
  const auto word = [&](std::string name, std::string text, const TextStyle& style) {
    return InlineLabel(count, std::move(name), std::move(text), style).Size(0, 56);
  };
  word("Wave", "Wave ", kLabel.In(kTextDim));
  bar.currentWave = word("Current", {}, kHeading.In(kAmber));
  word("Of", "/", kLabel.In(kTextDim));
  bar.totalWaves = word("Total", {}, kLabel);

  const Node strip = Group(panel, "Bar").Bottom(36, 16, 22);
  const Node room = Track(strip);
  bar.progressFillWidth = AddFill(room, "Fill", kAmber);
  bar.progressFillWidth->_widthScale = 0;
  bar.fill = bar.progressFillWidth->object();
  // Reaches 44 beyond the strip all round, and starts hidden like the flare, which sits at the
  // right end, where a full bar stops.
  bar.fullBarSpotLight = Glow(strip, "SpotLight", kAmber.WithAlpha(0.7f)).Fill(-44).Hidden();
  const auto flare =
      Picture(strip, "Flare", "Effects/Sparkle").Around(Anchor::kRight, {-14, 0}, {96, 96}).Hidden();
  Motion::Pulse(flare);
  bar.fullBarFlare = flare;
}

void AddFastForward(SceneObject& parent, HUDController& hud) {
  const Node corner = Group(parent, "FastForward").At(Anchor::kTopRight, Vec2(-kMargin), Vec2(kCornerButton));
  auto& fast = corner.Add<FastForwardButton>();
  hud.fastForwardButton = fast;

  const auto toggle = IconButton(corner, "Toggle", "Icons/Ui/FastForward").Fill();
  toggle->isCheckable = true;
  toggle->checkedState = Panel(toggle, "Checked", Glossy(kAmber)).Fill({.top = 7}).Hidden();
  // Made after the icon, the amber plate would cover it; as the first sibling it lies beneath.
  toggle->checkedState->SetAsFirstSibling();
  toggle->onChecked.Subscribe(fast, &FastForwardButton::OnFFButtonChecked);
  fast.fastForwardbutton = toggle;

  const auto deck = Deck(corner, "Budget");
  fast.stateDeck = deck;
  const auto budget = Panel(deck, "Unlocked", Pill()).Around(Anchor::kBottom, {0, -30}, {156, 46});
  fast.timer = Label(budget, "Timer", {}, kSmall);

  // This card lies over the toggle and takes the taps, so while it shows, a press goes to the ad
  // button and not to the toggle. The card "Unlocked" does not block taps and lets them through.
  const Widget ad(Group(deck, "Locked").BlockTaps().Add<Button>());
  fast.adButton = ad.OnClick(fast, &FastForwardButton::OnAdButtonPressed);
  const auto offer =
      Panel(ad, "Offer", Glossy(kViolet, 100)).Around(Anchor::kBottom, {0, -14}, {140, 50}).BlockTaps();
  IconWithText(offer, "Free", "Icons/Ui/Ad", "Free", kSmall);
}

void AddHealthBar(SceneObject& parent, HUDController& hud) {
  const Node strip = Group(parent, "Health").Top(54, 20, 28);
  auto& bar = strip.Add<PlayerHealthBar>();
  hud.playerHealthBar = bar;
  bar.fillColors = {{0.2f, kRed}, {0.45f, kAmber}, {0.7f, kGreen}};
  bar.dmgColors = {{0, Color::Hex(0xffd0c0)}, {1, Color::Hex(0xfff4d0)}};

  const Node room = Track(Group(strip, "Bar").Fill({.left = 44}));
  // Both fills lie in the same room. The trail must be made first: it lies under the green fill
  // and shows where it is the wider of the two.
  bar.dmgAnimationWidth = AddFill(room, "Trail", kText);
  bar.fillWidth = AddFill(room, "Fill", kGreen);
  bar.healthNumber = Label(strip, "Number", {}, kLabel);
  // Made after the bar to lie over its start: the heart, 84 wide about 36, reaches to 78, and the
  // bar begins at 44.
  Picture(strip, "Icon", "Icons/Ui/Heart").Around(Anchor::kLeft, {36, 0}, {84, 84});
  hud.playerDmgNumAnchor = Group(strip, "NumberAnchor").Around(Anchor::kTopRight, {-40, 70}, {});
}

// The layers go from the back: the faint empty mark, then the weapon's panel, which covers the
// mark when shown. Inside the panel the duration sweep lies behind the weapon's picture, and the
// cooldown sweep darkens it from the front.
Ref<WeaponHudIcon> AddWeaponSlot(SceneObject& row) {
  const auto slot = Panel(row, "Slot", Well()).Size(kSlotSize, kSlotSize);
  Picture(slot, "Empty", "Icons/Ui/Armory").Centered({72, 72}).Tinted(kEdge.WithAlpha(0.25f));
  auto& icon = slot.Add<WeaponHudIcon>();
  icon.iconSprites = WeaponSprites();

  const auto equipped = Panel(slot, "Weapon", TintedCard(kBlue));
  const auto sweep = [&](std::string name, Color color) {
    const auto image = Solid(equipped, std::move(name), color).Fill(5);
    image->fill = Image::Fill::CounterClockwise;
    image->cornerRadius = 20;
    return image;
  };
  icon.weaponGroup = equipped;
  icon.durationImg = sweep("Duration", kAmber.WithAlpha(0.75f));
  icon.iconImg = Picture(equipped, "Icon").Fill(12);
  icon.cooldownImg = sweep("Cooldown", kInk.WithAlpha(0.5f));

  // The badge belongs to the slot, not to the weapon's panel, so hiding `weaponGroup` does not
  // hide it; it has to be switched by itself.
  const auto [badge, number] = Badge(slot, "Upgrades", {}, kAmber);
  icon.upgradeBadge = badge.Around(Anchor::kBottomRight, {-18, 18}, {56, 46});
  icon.upgradeNumber = number;
  return icon;
}

}  // namespace

void AddTopBar(SceneObject& parent, HUDController& hud) {
  hud.pauseButton = IconButton(parent, "Pause", "Icons/Ui/Pause")
                        .At(Anchor::kTopLeft, {kMargin, -kMargin}, Vec2(kCornerButton))
                        .OnClick(hud, &HUDController::OnPauseButtonPressed);
  AddWaveBar(parent, hud);
  AddFastForward(parent, hud);
}

void AddWallStatus(SceneObject& parent, HUDController& hud) {
  // Of the 244, the health strip ends 20 + 54 = 74 from the top and the slots reach 22 + 132 = 154
  // from the bottom, which leaves 16 between them.
  const auto panel = Panel(parent, "Wall", Glass()).At(Anchor::kBottom, {0, kGap}, {800, 244});
  AddHealthBar(panel, hud);
  const Node row = Group(panel, "Weapons").Bottom(kSlotSize, 22).Row(kGap);
  for (int i = 0; i < PlayerWeapons::maxWeaponCount; ++i) hud.weaponHudIcons.push_back(AddWeaponSlot(row));
}

// Fills in the template that RegisterHud enters under EnemyHealthBar::kTemplatePath. The skull, 56
// high on a bar of 30, stands out 13 above and below it.
void BuildBossHealthBar(SceneObject& root) {
  auto& bar = NodeOf(root).Centered({230, 30}).Add<EnemyHealthBar>();
  bar.fillImage = Bar(root, "Bar", kRed).fill;
  bar.offsetY = 210;
  Picture(root, "Skull", "Icons/Ui/Skull").Around(Anchor::kLeft, {-10, 0}, {56, 56});
}

}  // namespace Content
