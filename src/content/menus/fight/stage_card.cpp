// The template of a stage's card and of the chests on it.
#include "content/menus/fight/fight_page.h"
#include "content/ui/kit.h"
#include "foundation/text.h"

namespace Content {

using namespace Theme;
using ChestLevel = StageCompletionChest::ChestLevel;

namespace {

constexpr float kRim = 16;
// The picture's lower inset and the row's height both use this, so the chests start where the
// picture ends.
constexpr float kChestRowHeight = 240;

// What sets one chest apart from another. The name is both the node's name and the file name of
// the art under "Chests/", so changing it changes which picture loads. The condition is just the
// caption's text and decides nothing here.
struct ChestLook {
  ChestLevel level;
  const char* name;
  const char* condition;
};

// This order is the order on the card, from left to right, and also that of the card's Rewards.
constexpr ChestLook kChests[] = {{ChestLevel::LEVEL_1, "Bronze", "Any win"},
                                 {ChestLevel::LEVEL_2, "Silver", "Wall 50%"},
                                 {ChestLevel::LEVEL_3, "Gold", "Wall 100%"}};

// Two states that follow the flag "Shine", which shares its name with the node they switch on and
// off. The icon's bounce and wobble are over by 0.7 seconds, so the second half of each 1.4-second
// loop is a rest.
AnimatorGraph ChestGraph() {
  constexpr float kPeriod = 1.4f;
  AnimatorGraph graph;
  graph.State("Still", AnimationClip::Once(0).Active("Shine", Curve::Constant(0)));
  graph.State("Shining",
              AnimationClip::Loop(kPeriod)
                  .Active("Shine", Curve::Constant(1))
                  .Pose("Icon", Channel::Scale, {{0, 1}, {0.15f, 1.18f, Ease::Out}, {0.7f, 1, Ease::Smooth}})
                  .Pose("Icon", Channel::TurnZ, {{0, 0}, {0.1f, 8}, {0.25f, -8}, {0.4f, 5}, {0.55f, 0}}));
  return graph.From("Still", "Shining", When::True("Shine")).From("Shining", "Still", When::False("Shine"));
}

// Builds one chest and returns its component, which is also bound to its button. At 216 wide,
// three chests take 648 of the card's 720, and the gaps have to fit into the rest.
StageCompletionChest& AddChest(SceneObject& row, const ChestLook& look) {
  // Raises the icon, its shine and the check mark together, to leave room for the caption below.
  constexpr Vec2 kIconOffset{0, 24};
  const Node root = Group(row, look.name).Size(216, kChestRowHeight - 2 * kRim);
  auto& chest = root.Add<StageCompletionChest>();
  chest.chestLevel = look.level;
  chest.animator = root.Add<Animator>(Resources::Cached("Menus/Chest", ChestGraph), TimeBase::Real);

  Panel(root, "Hollow", Well());
  chest.iconOutline = Panel(root, "Outline", Outline(kAmber, 5, kRadius));
  // Hidden at first and then governed by the animator. The icon is added after it, so the rays lie
  // behind.
  const Node shine = Group(root, "Shine").Centered({280, 280}, kIconOffset).Hidden();
  Glow(shine, "Glow", kAmber.WithAlpha(0.7f));
  Sunburst(shine, "Rays", kAmber);
  chest.icon = Picture(root, "Icon", std::string("Chests/") + look.name).Centered({156, 156}, kIconOffset);
  chest.check = Picture(root, "Check", "Icons/Ui/Check").Centered({96, 96}, kIconOffset).Hidden();

  // The pages' names are the two states of the caption, and the chest turns the deck through
  // dotdeck.
  const auto caption = Deck(root, "Caption", "Unclaimed").Bottom(44, 8);
  Label(caption, "Unclaimed", look.condition, kSmall.Sized(30));
  Label(caption, "Claimed", "Claimed", kSmall.Sized(30).In(kGreen));
  chest.dotdeck = caption;

  // Added last, over the whole chest, so a tap on any part of it counts.
  chest.button =
      Child<Button>(root, "Button").BlockTaps().OnClick(chest, &StageCompletionChest::OnButtonClicked);
  return chest;
}

// Fills the card above the chests: the stage's picture, its lock, the name plate and the info
// button. The lock and the info button are children of the picture and move with it.
void BuildPicture(SceneObject& root, StageCard& card) {
  const auto picture = Picture(root, "Picture").Fill({kRim, kRim, kRim, kChestRowHeight});
  picture->fit = Image::Fit::Cover;
  picture->cornerRadius = kRadius;
  card.bg = picture;
  // Stages count from 0 but the art from 1, so stage 0 loads "Stages/Stage1".
  card.pictureOfStage = [](int stage) { return Sprite::Load("Stages/Stage" + ToText(stage + 1)); };
  Panel(picture, "Rim", Outline(kInk, 4, kRadius));
  card.lockMark = Picture(picture, "Lock", "Icons/Ui/Lock").Centered({200, 200});

  // Centred 24 below the card's upper edge and 104 high, so it sticks out 28 above the card.
  const auto plate = Panel(root, "Plate", Card()).Around(Anchor::kTop, {0, -24}, {420, 104});
  plate->style.borderTop = kAmber;
  plate->style.borderBottom = kAmber.Shaded(0.6f);
  plate->style.borderWidth = 5;
  card.StageName = Label(plate, "Name", "", kTitle.Sized(64));

  card.infoButton = IconButton(picture, "Info", "Icons/Ui/Info", kBlue)
                        .At(Anchor::kBottomRight, {-kRim, kRim}, Vec2(kTapSize))
                        .OnClick(card, &StageCard::OnClickInfo);
}

void BuildStageCard(SceneObject& root) {
  // The layer is looked up by the carousel's own constant, so the cards and the carousel agree on
  // it.
  root.layer = Layers::Named(Carousel::kCardLayer);
  auto& card = root.Add<StageCard>();
  card.minScale = 0.78f;
  const Widget frame(NodeOf(root).Size(kStageCardSize.x, kStageCardSize.y).Add<Shape>(Window()));
  // A finger that slips off the cards lets go of them, so the gaps between them count as card.
  frame.BlockTaps()->raycastMargin = Insets::Sides(48, 30);

  BuildPicture(root, card);
  const Node chests = Group(root, "Chests").Bottom(kChestRowHeight).Row(kGap);
  // Rewards keeps what AddChest returns, while the chest itself lives on its node in the row.
  for (const ChestLook& look : kChests) card.Rewards.emplace_back(AddChest(chests, look));
}

}  // namespace

void RegisterStageCard() { RegisterTemplate(StageCard::kTemplatePath, BuildStageCard); }

}  // namespace Content
