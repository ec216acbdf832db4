/*
 * Shows one position of a slot and lets the popup offer it as a choice. SetupContent reads the
 * active loadout afresh, so it has to be called again after a change there. The offer and the
 * equip animation are separate states that OnFrame advances, each with its own timer.
 */
#include "menus/gear/star_summary.h"

#include "engine/core/time.h"
#include "menus/gear/gear_states.h"
#include "menus/icons/rarity_info.h"

namespace Ostrel {
namespace {

constexpr float kPulsePeak = 0.25f;
constexpr float kEquipSeconds = 0.25f;

}  // namespace

void StarSummary::SetupContent(LoadoutSlotType slot, int position) {
  slotPosition = position;
  onClickImg->object().SetActive(false);

  const ItemPtr item = ActiveLoadout().GetItem(slot, position);
  // An item of another type counts as no star, and the position is drawn as empty.
  const InventoryItem* star = item && item->itemType == ItemType::STAR ? item.get() : nullptr;
  starDeck->SetState(RankState(star));
  frameDeck->SetState(star ? FrameState(star->level) : "empty");
  backgroundImg->color = star ? RarityInfo::BGColorFromRarity(star->level) : RarityInfo::emptyBGColor();
  description->text = star ? DescribeStar(*star) : "Empty slot";
  sizeFromText->Refresh();
}

void StarSummary::EnableOnClick(std::function<void(int)> action) {
  onClickAction = std::move(action);
  onClickTimer = 0;
  // A null action is how an offer is withdrawn, and it hides the overlay as well.
  onClickImg->object().SetActive(onClickAction != nullptr);
}

void StarSummary::OnClick() {
  // A copy, since the action withdraws the offer.
  if (const auto action = onClickAction) action(slotPosition);
  DisableOnClick();
}

void StarSummary::AnimateEquipped() {
  animateEquip = true;
  equipAnimTimer = 0;
}

void StarSummary::OnFrame() {
  if (onClickAction) {
    onClickTimer += 2 * kPulsePeak * Time::Delta();
    // A triangle wave from 0 up to 0.25 and back: a timer of 0.1 gives 0.1, 0.25 gives 0.25 and
    // 0.4 gives 0.1. The timer gains 0.5 a second, so a pulse lasts one second.
    const float alpha = kPulsePeak - std::abs(Repeat(onClickTimer, 2 * kPulsePeak) - kPulsePeak);
    onClickImg->color = Color::White().WithAlpha(alpha);
  }
  if (animateEquip) {
    equipAnimTimer += Time::RealDelta();
    object().SetLocalScale(Clamp01(equipAnimTimer / kEquipSeconds));
    // The frame that passes the limit has already set the clamped scale of 1, so the entry ends at
    // full size.
    animateEquip = equipAnimTimer <= kEquipSeconds;
  }
}

void ShowSlotPositions(std::span<const Ref<StarSummary>> entries, LoadoutSlotType slot) {
  int position = 0;
  for (StarSummary* entry : entries) entry->SetupContent(slot, position++);
}

}  // namespace Ostrel
