/*
 * Builds the widgets that present one gear slot: the tile with its piece, the slim header, and the
 * list of star entries. Each look a widget can take is created at once, as a state of a deck or as
 * a hidden child, and the component receives references to them, so a later change only switches
 * what is visible. Star marks and star entries are created in the order of the slot's positions,
 * which makes the index in those vectors the position itself.
 */
#include "content/menus/gear/slot_widgets.h"

#include "content/menus/gear/star_icon.h"
#include "foundation/text.h"
#include "menus/gear/gear_states.h"

namespace Content {

using namespace Theme;
using namespace Ostrel;

namespace {

constexpr int kPositions = LoadoutSlot::kPositions;

template <class StyleOf>
Widget<UIDeck> FrameDeck(SceneObject& parent, StyleOf styleOf) {
  // Starts at the frame of rank 1 and adds one state for each rank, with styleOf turning the
  // rank's tint into a shape. The deck stays open to more states, such as the one for an empty
  // position in StarSummaryRow.
  const auto deck = Deck(parent, "Frame", FrameState(1));
  for (int rank = 1; rank <= kMaxStarRank; ++rank) Panel(deck, FrameState(rank), styleOf(RankTint(rank)));
  return deck;
}

// An upgrade lights the piece up from within and throws rays over it.
void AddShine(SceneObject& piece) {
  // Uses the piece's own sprite, so the added light keeps the piece's outline. This layer and the
  // two below start at alpha 0 and stay unseen until their alpha is raised.
  const auto highlight =
      Child<Image>(piece, "Highlight", piece.Get<Image>()->sprite).Tinted(kText.WithAlpha(0));
  highlight->material = ImageMaterial::Additive;
  Glow(piece, "Glow", kAmber.Shaded(0.5f).WithAlpha(0)).Fill(-70);
  Sunburst(piece, "Rays", kAmber.Shaded(0.8f).WithAlpha(0)).Fill(-90);
}

// A row of marks around the parent's middle, `pitch` apart.
std::vector<Ref<UIDeck>> AddStarMarks(SceneObject& parent, float size, float pitch) {
  std::vector<Ref<UIDeck>> marks;
  for (int position = 0; position < kPositions; ++position) {
    // The integer division puts the middle mark of an odd count at 0: five marks with a pitch of
    // 38 would run from -76 to 76. An even count would sit half a pitch too far left.
    const float x = (position - kPositions / 2) * pitch;
    marks.push_back(RankDeck(parent, "Mark" + ToText(position)).Centered(Vec2(size), {x, 0}));
  }
  return marks;
}

Widget<StarSummary> StarSummaryRow(SceneObject& list, std::string name) {
  constexpr Insets kTextInsets{116, 24, 14, 14};
  constexpr float kRowRadius = 22;

  const auto entry = Child<StarSummary>(list, std::move(name)).Top(kTapSize).BlockTaps();
  Widget(entry.Add<Button>()).OnClick(*entry, &StarSummary::OnClick);
  const Node card = Group(entry, "Card").Fill(Insets::Sides(0, 5));
  entry->backgroundImg = Panel(card, "Background", Flat(Color::Hex(0x999999), kRowRadius));
  const auto frames = FrameDeck(card, [](Color tint) { return Outline(tint, 4, kRowRadius); });
  // Joins the rank frames in the same deck, so a position without a star is just one more state.
  Panel(frames, "empty", Outline(kSlate, 3, kRowRadius));
  entry->frameDeck = frames;
  entry->starDeck = RankDeck(card, "Star").At(Anchor::kLeft, {18, 0}, {80, 80});
  // The label hangs on the entry, not on the card, because the entry's height is worked out below
  // from these same insets.
  entry->description =
      Label(entry, "Description", "", kLabel.Sized(32)).Fill(kTextInsets).Aligned(Anchor::kLeft);
  entry->onClickImg = Panel(card, "Choice", Flat(kText, kRowRadius)).Tinted(Color::Clear()).Hidden();
  // A child of the choice overlay, so it appears and disappears together with it.
  const auto swap = Panel(entry->onClickImg->object(), "Swap", Pill());
  Picture(swap.At(Anchor::kLeft, {62, -20}, {48, 48}), "Icon", "Icons/Ui/Redraw").Fill(6);

  auto& fit = entry.Add<SizeFromText>();
  fit.Text = entry->description;
  fit.ResizeTextObject = false;
  // The list sets the width, so only the height may follow the text; a long description makes its
  // row taller.
  fit.ControlAxes = SizeFromText::Mode::Vertical;
  fit.Padding = {kTextInsets.left + kTextInsets.right, kTextInsets.top + kTextInsets.bottom};
  // The padding is added on top of this minimum, so it is taken off first. The insets give 14 + 14
  // = 28, and even a row with a short text ends up kTapSize high.
  fit.MinSize.y = kTapSize - fit.Padding.y;
  entry->sizeFromText = fit;
  return entry;
}

}  // namespace

Widget<GearIcon> GearTile(SceneObject& parent, std::string name, LoadoutSlotType slot, bool clickable) {
  const auto icon = Child<GearIcon>(parent, std::move(name)).Centered(kGearTileSize).BlockTaps();
  icon->gearSlot = slot;
  icon->clickable = clickable;
  icon->button = Widget(icon.Add<Button>()).OnClick(*icon, &GearIcon::OnClicked);
  icon->frameDeck = FrameDeck(icon, TintedCard);

  const auto pieces = SlotDeck(icon, "Piece").Centered({140, 140}, {0, 12});
  // Relies on the deck's children being the slot pictures and nothing else, since AddShine reads
  // an Image from each. The shine is added to the pieces, so the deck's own list of children does
  // not change during the loop.
  for (SceneObject* piece : pieces.object().children()) AddShine(*piece);
  icon->iconDeck = pieces;

  icon->starDecks =
      AddStarMarks(Panel(icon, "Stars", Flat(kInk.WithAlpha(0.6f), 20)).Bottom(42, 8, 8), 38, 38);
  icon->levelText =
      Label(Panel(icon, "Level", Pill()).At(Anchor::kTopLeft, {-8, 10}, {108, 46}), "Text", "", kSmall);

  // Wraps the pulsing disc, so that showing or hiding the mark leaves the pulse's target alone.
  const Node blip = Group(icon, "CanUpgrade").Around(Anchor::kTopRight, {-18, -18}, {58, 58}).Hidden();
  const auto disc = Panel(blip, "Disc", Glossy(kGreen, 100));
  Picture(disc, "Arrow", "Icons/Ui/ArrowUp").Fill(9);
  Motion::Pulse(disc);
  icon->canUpgrade = blip;
  return icon;
}

Widget<SlotSummaryHeader> SlotHeader(SceneObject& parent, std::string name) {
  const auto header = Child<SlotSummaryHeader>(parent, std::move(name));
  header->slotDeck = SlotDeck(header, "Slot").At(Anchor::kLeft, {kGap, 0}, {58, 58});
  // The marks are shown at half their size, which is where a bump comes to rest.
  header->starDecks = AddStarMarks(header, 108, 66);
  // Each mark is scaled on its own, so the pitch stays 66: a mark of 108 shows as 54, with 12
  // between neighbours.
  for (UIDeck* mark : header->starDecks) mark->object().SetLocalScale(0.5f);
  return header;
}

std::vector<Ref<StarSummary>> AddStarSummaries(Node list) {
  // No spacing is needed, because each card is inset by 5 at the top and the bottom. The cards
  // look 10 apart while the areas that take taps still touch.
  list.Column(0, Anchor::kTop).StretchChildren().FitHeight();
  std::vector<Ref<StarSummary>> entries;
  for (int position = 0; position < kPositions; ++position) {
    entries.push_back(StarSummaryRow(list, "Position" + ToText(position)));
  }
  return entries;
}

}  // namespace Content
