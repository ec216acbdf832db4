// The two screens of upgrade cards: the pick between waves, and a boss's reward.
#include "content/hud/hud_parts.h"
#include "content/menus/base/enemy_icon.h"
#include "foundation/sound/sound_manager.h"

namespace Content {

using namespace Theme;

namespace {

constexpr int kCardsADeal = 3;
constexpr int kAutoModeStage = 2;
constexpr int kAutoSeconds = 3;
// Three of these take 996 of the 1080 units of the row in AddUpgradePopup, which leaves 84 for the
// two gaps. A wider card or a fourth one needs a wider row.
constexpr Vec2 kTallCard{332, 620};
constexpr Vec2 kWideCard{920, 196};

// The pieces of a card, for its two shapes to place.
struct CardParts {
  // Refers to the component on the card's object; the struct is just a way to hand over the pieces
  // and is gone once the card is laid out.
  WeaponUpgradeCard& card;
  Node art;
  Widget<Text> title;
  Widget<Text> description;
};

// The frame is green unless the badge group covers it with its own: amber for a new weapon, blue for an
// upgrade.
CardParts AddCardFace(SceneObject& root, SceneObject& face, Vec2 badgeAnchor, Vec2 badgeOffset) {
  // The component goes on `root`, and what is seen goes under `face`. A tall card passes its
  // button and the button's content, a wide card the same node twice.
  auto& card = root.Add<WeaponUpgradeCard>();
  card.iconSprites = CardIcons();
  Panel(face, "Frame", TintedCard(kGreen));

  // Comes after the green frame, so that the frame of the state that is showing lies over it. The
  // states are found by the names "Unlock" and "Upgrade".
  const auto deck = Deck(face, "Type");
  card.typeGroup = deck;
  card.typeDeck = deck;
  const auto badgeOf = [&](std::string state, Color frame, Color color) {
    const auto lit = Panel(deck, std::move(state), TintedCard(frame));
    return Panel(lit, "Badge", Glossy(color, 100)).Around(badgeAnchor, badgeOffset, {140, 56});
  };
  Label(badgeOf("Unlock", kAmber, kRed), "New", "NEW", kSmall.Sized(32));
  card.upgradeNumber =
      IconWithText(badgeOf("Upgrade", kBlue, kBlue), "Rank", "Icons/Ui/ArrowUp", {}, kSmall.Sized(32)).text;

  const Node art = Group(face, "Art");
  Glow(art, "Glow", kText.WithAlpha(0.3f)).Fill(-50);
  card.iconImg = Picture(art, "Icon");
  // Anchors beyond 0 and 1 let the owner's picture hang over the right and lower edges of the
  // icon.
  card.ownerImg = Picture(art, "Owner").Span({0.62f, -0.1f}, {1.2f, 0.48f});

  const auto title = Label(face, "Title", {}, kLabel.Sized(38));
  const auto description = Label(face, "Description", {}, kBody.Sized(32));
  card.upgradeName = title;
  card.upgradeDescription = description;
  return {card, art, title, description};
}

AnimatorGraph DealtCard(float delay) {
  // Both endings raise "Done" at this time, though their movement is over after 0.2 s, so the
  // chosen card and the others finish together when triggered together.
  constexpr float kOutro = 0.4f;
  const float landed = delay + 0.3f;
  // The delay is part of the clip: with 0.08 the card starts to move at 0.08 s, which is when
  // "Dealt" is raised, and lands at 0.38 s. A card can be chosen before it has landed, since the
  // triggers do not wait for the end of the clip; that is why "Chosen" holds the opacity at 1.
  return AnimatorGraph()
      .State("Dealt", AnimationClip::Once(landed)
                          .Pose("", Channel::MoveY, {{delay, -260}, {landed, 0, Ease::Overshoot}})
                          .Pose("", Channel::ScaleX, {{delay, 0.2f}, {landed, 1, Ease::Out}})
                          .Value("", SetOpacity, {{delay, 0}, {delay + 0.12f, 1}})
                          .Raise(delay, "Dealt"))
      .State("Chosen", AnimationClip::Once(kOutro)
                           .Pose("", Channel::Scale, {{0, 1}, {0.2f, 1.12f, Ease::Overshoot}})
                           .Value("", SetOpacity, Curve::Constant(1))
                           .Raise(kOutro, "Done"))
      .State("NotChosen", AnimationClip::Once(kOutro)
                              .Pose("", Channel::Scale, {{0, 1}, {0.2f, 0.8f, Ease::In}})
                              .Value("", SetOpacity, {{0, 1}, {0.2f, 0}})
                              .Raise(kOutro, "Done"))
      .From("Dealt", "Chosen", When::Trigger("Chosen"))
      .From("Dealt", "NotChosen", When::Trigger("NotChosen"));
}

void AddTallCard(SceneObject& row, HUDController& hud, int index) {
  const auto button = TapArea(row, fmt::format("Card{}", index + 1)).Size(kTallCard.x, kTallCard.y);
  const auto [card, art, title, description] = AddCardFace(button, *button->content, Anchor::kTop, {});
  title.Top(100, 36, 14);
  art.At(Anchor::kTop, {0, -150}, {180, 180});
  Panel(*button->content, "Plate", Flat(kInk.WithAlpha(0.5f), 18)).Bottom(236, 14, 14);
  // The plate was added after the description and would cover it, so the description is moved to
  // the end of the siblings, which are drawn in order.
  description.Bottom(224, 20, 26).object().SetAsLastSibling();

  // The capture binds to the component itself, not to the local pieces, which are gone by the time
  // of a click.
  button.OnClick(hud, [&hud, &card = card] { hud.OnUpgradeCardChosen(card); });
  // Cards are dealt one after another, at 0.08, 0.16 and 0.24 s. Real time keeps them moving
  // whatever the speed of the battle.
  auto& animator =
      button.Add<Animator>(MakeAsset(DealtCard(0.08f * static_cast<float>(index + 1))), TimeBase::Real);
  animator.On("Dealt").Subscribe([] { PlaySoundFX("CardDeal"); });
  animator.On("Done").Subscribe(card, &WeaponUpgradeCard::OnAnimationComplete);
  hud.upgradeCards.emplace_back(card);
}

Ref<WeaponUpgradeCard> AddWideCard(SceneObject& column) {
  // Has no button, as these cards are shown and not chosen from. It starts hidden and pops in when
  // it is shown.
  const Node node = Group(column, "Card").Size(kWideCard.x, kWideCard.y).Hidden();
  const auto [card, art, title, description] = AddCardFace(node, node, Anchor::kTopRight, {-100, -50});
  art.At(Anchor::kLeft, {32, 4}, {136, 136});
  title.Span({0, 1}, {1, 1}, {230, 190, 20, -78}).Aligned(Anchor::kLeft);
  // The 230 on the left clears the art, which ends at 32 + 136 = 168.
  description.Fill({230, kMargin, 82, 16}).Aligned(Anchor::kTopLeft);
  Motion::PopIn(node);
  return card;
}

// A screen that fades in over the battle with its heading, and out again on "hide". It raises "Shown" and
// "Hidden".
Animator& AnimateCardScreen(Node screen) {
  constexpr float kFade = 0.2f;
  // Both screens share one graph, so nothing in it may depend on the screen. It finds the heading
  // by its path, which is why AddHeading must name its group "Heading" and put it directly below
  // the screen.
  const auto graph = Resources::Cached("HUD/CardScreen", [&] {
    return AnimatorGraph()
        .State("Show", AnimationClip::Once(0.4f)
                           .Value("", SetOpacity, {{0, 0}, {kFade, 1}})
                           .Pose("Heading", Channel::Scale, {{0, 0.6f}, {0.3f, 1, Ease::Overshoot}})
                           .Raise(0.4f, "Shown"))
        .State("Hide",
               AnimationClip::Once(kFade).Value("", SetOpacity, {{0, 1}, {kFade, 0}}).Raise(kFade, "Hidden"))
        .From("Show", "Hide", When::Trigger("hide"));
  });
  return screen.Hidden().Add<Animator>(graph, TimeBase::Real);
}

void AddHeading(SceneObject& screen, float y, std::string title, std::string hint) {
  const Node heading = Group(screen, "Heading").Centered({1000, 190}, {0, y});
  Glow(heading, "Glow", kAmber.WithAlpha(0.35f)).Fill(-60);
  Label(heading, "Title", std::move(title), kDisplay.Sized(88).In(kAmber)).Top(120);
  Label(heading, "Hint", std::move(hint), kHeading.Sized(40)).Bottom(64);
}

void AddAutoOption(SceneObject& screen, UpgradeWeaponsPopup& popup) {
  popup.autoOptionUnlockBattle = kAutoModeStage;
  popup.autoCountDown = kAutoSeconds;
  const auto option = Panel(screen, "Auto", Card()).Centered({480, kTapSize}, {0, -520});
  popup.autoOptionCanvasGrp = option.Add<CanvasGroup>();
  popup.autoToggleButton = CheckBox(option, "Toggle", "Auto Mode").Fill(Insets::Sides(16, 0));
  popup.autoToggleButton->onChecked.Subscribe(popup, &UpgradeWeaponsPopup::OnButtonChecked);

  // The ring shows the countdown by how much of it is filled. Its radius of 100 is more than half
  // of 84, which rounds the square to a circle, and the hub, inset by 10, leaves a band of that
  // width.
  const auto ring = Solid(option, "Ring", kAmber).At(Anchor::kRight, {-16, 0}, {84, 84});
  ring->fill = Image::Fill::CounterClockwise;
  ring->cornerRadius = 100;
  Panel(ring, "Hub", Flat(kNight, 100)).Fill(10);
  popup.autoTimerCircle = ring;
  popup.autoTimerNumber = Label(ring, "Seconds", {}, kHeading);
  // Hangs from the screen and not from the option, so that the option's canvas group does not fade
  // it too.
  popup.autoOptionUnlockText = Label(screen, "AutoLock", {}, kCaption).Centered({900, 50}, {0, -615});
}

}  // namespace

void AddUpgradePopup(SceneObject& parent, HUDController& hud) {
  const Node screen = Group(parent, "Upgrades");
  auto& popup = screen.Add<UpgradeWeaponsPopup>();
  hud.upgradeWeaponsPopup = popup;
  // The popup hears of the end of the fade, not of the "hide" trigger, so its FullyHidden runs
  // once the screen is out of sight.
  AnimateCardScreen(screen).On("Hidden").Subscribe(popup, &UpgradeWeaponsPopup::FullyHidden);
  // Added before the rest, to lie behind it.
  Scrim(screen);
  AddHeading(screen, 550, "Wave Cleared!", "Choose an upgrade");

  const Node row = Group(screen, "Cards").Centered({1080, kTallCard.y}, {0, 50}).Row(kGap);
  for (int i = 0; i < kCardsADeal; ++i) AddTallCard(row, hud, i);
  hud.redrawCardsButton = AdButton(screen, "Redraw", "Redraw")
                              .Centered(kButtonSize, {0, -370})
                              .OnClick(hud, &HUDController::OnRedrawButtonPressed)
                              .Hidden();
  AddAutoOption(screen, popup);
}

void AddBossRewardScreen(SceneObject& parent, HUDController& hud) {
  const Node screen = Group(parent, "BossReward");
  auto& reward = screen.Add<BossRewardScreen>();
  hud.bossRewardScreen = reward;
  reward.animator = AnimateCardScreen(screen);
  // The bonus cards wait for "Shown", 0.4 s in, when the fade and the heading have finished. The
  // lambda holds the screen by reference, which works because the animator is on the same object.
  reward.animator->On("Shown").Subscribe(
      reward, [&reward] { reward.StartRoutine(reward.DisplayBonusCardsRoutine()); });
  reward.animator->On("Hidden").Subscribe(reward, &BossRewardScreen::OnOutroAnimationComplete);

  AddBackdrop(screen);
  Sunburst(screen, "Rays", kAmber.WithAlpha(0.5f)).Centered({820, 820}, {0, 450});
  AddHeading(screen, 750, "Elite Destroyed!", "Salvaged from the wreck");
  const auto icon = BuildEnemyIcon(Group(screen, "Boss")).Centered({300, 300}, {0, 450});
  // Here the icon is a picture and not a button, and it rests in its elite look.
  icon->enableButton = false;
  icon->specialStatusDeck->defaultState = "Elite";
  reward.bossIcon = icon;

  // A height of 850 has room for four cards at most: 4 * 196 = 784 before the gaps, while five
  // would need 980.
  const Node column = Group(screen, "Cards").Centered({kWideCard.x, 850}, {0, -190}).Column(kGap);
  // One card for each chance, in the same order, so an index means the same in both lists.
  for (std::size_t i = 0; i < reward.cardChances.size(); ++i)
    reward.upgradeCards.push_back(AddWideCard(column));
  TextButton(screen, "Continue", "Continue", kGreen)
      .Centered(kButtonSize, {0, -730})
      .OnClick(reward, &BossRewardScreen::OnContinueButtonPressed);
}

}  // namespace Content
