/*
 * Turns star ranks and gear slots into art paths, tints and decks with one picture for each, and
 * assembles the star icon from them. The decks create their states in advance under names derived
 * from the rank or the slot, so showing another star means choosing a state by name. Code that
 * switches a deck must form the name in the same way.
 */
#include "content/menus/gear/star_icon.h"

#include "foundation/text.h"
#include "menus/gear/gear_states.h"
#include "menus/icons/rarity_info.h"
#include "menus/menu_helpers.h"

namespace Content {

using namespace Theme;
using Ostrel::InventoryItemIcon;
using Ostrel::kMaxStarRank;

std::string StarArt(int rank) { return "Icons/Stars/Rank" + ToText(rank); }

std::string GearArt(Ostrel::LoadoutSlotType slot) {
  return "Icons/Gear/" + ToTitleCase(Ostrel::SlotState(slot));
}

// Rank 1 is drawn 45% of the way to kEdge, the other ranks only 10%.
Color RankTint(int rank) { return Lerp(RarityInfo::ColorFromRarity(rank), kEdge, rank == 1 ? 0.45f : 0.1f); }

Widget<UIDeck> RankDeck(SceneObject& parent, std::string name) {
  // Starts as "empty", so a position without a star looks right before anything is set.
  const auto deck = Deck(parent, std::move(name), "empty");
  Picture(deck, "empty", "Icons/Stars/Empty");
  for (int rank = 1; rank <= kMaxStarRank; ++rank) Picture(deck, "rank" + ToText(rank), StarArt(rank));
  return deck;
}

// The art function changes the pictures but not the state names, so code that selects a slot works
// with gear and materials alike.
Widget<UIDeck> SlotDeck(SceneObject& parent, std::string name, std::string (*art)(Ostrel::LoadoutSlotType)) {
  const auto deck = Deck(parent, std::move(name));
  for (const auto slot : Ostrel::kWearableSlots) Picture(deck, Ostrel::SlotState(slot), art(slot));
  return deck;
}

// A list may hold a thousand of these, so it has a plain button and no animator.
Widget<InventoryItemIcon> BuildStarIcon(SceneObject& root) {
  const Widget icon(NodeOf(root).Centered(kStarIconSize).BlockTaps().Add<InventoryItemIcon>());
  Widget(root.Add<Button>()).OnClick(*icon, &InventoryItemIcon::OnClick).OnClick(PlayMenuClick);

  // The states are named "icon" plus the rank, unlike the "rank" names of RankDeck, and each one
  // is a whole card with its star.
  const auto ranks = Deck(root, "Rank", "icon1");
  for (int rank = 1; rank <= kMaxStarRank; ++rank) {
    const auto tile = Panel(ranks, "icon" + ToText(rank), TintedCard(RankTint(rank)));
    // Placed by fractions of the card, so the star scales with the icon; at 160 it is 0.76 * 160,
    // about 122 wide.
    Picture(tile, "Star", StarArt(rank)).Span({0.12f, 0.14f}, {0.88f, 0.9f});
  }
  icon->iconDeck = ranks;

  const auto slots = SlotDeck(root, "Slot").Span({0.02f, 0.02f}, {0.42f, 0.42f});
  icon->slotDeck = slots;
  // The amount and the marks below start hidden, so a fresh icon shows only its rank and slot.
  icon->amountLabel = Label(root, "Amount").Hidden();

  const auto addMark = [&](std::string name, std::string_view art) {
    return Picture(root, std::move(name), art).Span({0.64f, 0.04f}, {0.96f, 0.36f}).Hidden();
  };
  icon->equipped = addMark("Equipped", "Icons/Ui/Check");
  icon->locked = addMark("Locked", "Icons/Ui/Lock");
  icon->selected = Panel(root, "Selected", Outline(kText, 7, kRadius + 5)).Fill(-5).Hidden();
  icon->newMarker = Badge(root, "New", "NEW", kRed).badge.At(Anchor::kTopRight, {6, 6}, {92, 42}).Hidden();
  return icon;
}

Asset<ObjectTemplate> StarIconTemplate() { return MakeTemplate("StarIcon", BuildStarIcon); }

}  // namespace Content
