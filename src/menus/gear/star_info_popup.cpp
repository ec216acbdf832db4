/*
 * Drives the popup for a single star. SetupItemInfo draws it from the star and the active loadout,
 * and must run before the lock and loadout handlers, which use the item it stores. Equipping,
 * replacing and unequipping change the loadout and then meet in OnLoadoutChanged, which saves,
 * redraws and tells the listeners. The list of slot positions opens and closes in OnFrame, so the
 * handlers only set the direction.
 */
#include "menus/gear/star_info_popup.h"

#include "foundation/text.h"
#include "menus/gear/gear_states.h"
#include "menus/icons/rarity_info.h"
#include "menus/menu_helpers.h"
#include "player/profile/player_profile.h"

namespace Ostrel {
namespace {

// The list's opening runs from 0 to 1, so it takes a third of a second each way.
constexpr float kExpansionPerSecond = 3;

}  // namespace

void StarInfoPopup::Initialize(Callback onComplete) {
  Popup::Initialize(std::move(onComplete));
  insertButton->object().SetActive(true);
  removeButton->object().SetActive(true);
  gearInfoView->SetSize(Axis::Vertical, kCollapsedHeight);
}

void StarInfoPopup::SetPosition(const RectTransform& otherTransform) {
  // The other object's position as seen from the popup is the distance that the popup has to move.
  const Vec2 offset = popupRoot->object().ToLocal(otherTransform.object().position());
  Vec2 position = popupRoot->anchoredPosition() + offset + Vec2(0, otherTransform.height() / 2);
  const float halfWidth = popupRoot->width() / 2;
  // Keeps half a width free on both sides: with a room from -400 to 400 and a width of 300, an x
  // of 380 becomes 250. The left limit is applied last, so it wins if the popup is wider than the
  // room.
  position.x = std::max(std::min(position.x, Room().max.x - halfWidth), Room().min.x + halfWidth);
  popupRoot->SetAnchoredPosition(position);
}

void StarInfoPopup::SetupItemInfo(ItemPtr item, Ref<InventoryItemIcon> icon, bool informativeOnly) {
  inventoryItem = std::move(item);
  this->icon = icon;
  // Read through the member, since `item` has been moved from.
  const InventoryItem& star = *inventoryItem;

  customContentBlocker->SetActive(!informativeOnly);
  gearInfoView->object().SetActive(!informativeOnly);
  clickBlocker->SetActive(informativeOnly);

  SetTitle(RarityInfo::RarityNameFromRarity(star.level) + " - " + ToTitleCase(SlotState(star.slot)));
  if (title) title->color = RarityInfo::ColorFromRarity(star.level);
  SetText(DescribeStar(star));
  starDeck->SetState(RankState(&star));
  ShowLock();
  slotSummaryHeader->SetupContent(star.slot);
  ShowSlotPositions(starSummaryList, star.slot);

  const bool equipped = ActiveLoadout().IsItemEquipped(star);
  // At most one of the two buttons shows, and neither when the popup only informs.
  insertButton->object().SetActive(!informativeOnly && !equipped);
  removeButton->object().SetActive(!informativeOnly && equipped);
}

void StarInfoPopup::SetTitle(std::string titleText) {
  if (title) title->text = std::move(titleText);
}

void StarInfoPopup::SetText(std::string popupText) {
  if (text) text->text = std::move(popupText);
}

void StarInfoPopup::OnFrame() {
  const float step = kExpansionPerSecond * Time::Delta();
  // A toggle halfway turns the movement around from the value it has reached, without a jump.
  expandGearInfoValue = Clamp01(expandGearInfoValue + (expandGearInfo ? step : -step));
  float listHeight = 0;
  for (const StarSummary* entry : starSummaryList) listHeight += entry->RectSizeDelaY();
  const float openHeight = expandGearInfoValue * listHeight;
  gearInfoView->SetSize(Axis::Vertical, kCollapsedHeight + openHeight);

  // The box gives way where the list would leave the top of the screen.
  const Vec2 position = popupRoot->anchoredPosition();
  const float excess = position.y + gearInfoView->anchoredPosition().y + openHeight - Room().max.y / 2;
  if (excess > 0) popupRoot->SetAnchoredPosition(position - Vec2(0, excess));
}

void StarInfoPopup::ShowLock() { lockDeck->SetState(inventoryItem->locked ? "locked" : "open"); }

void StarInfoPopup::OnClickLockItem() {
  const Exchange exchange;
  inventoryItem->locked = !inventoryItem->locked;
  ShowLock();
  PlayerProfile::instance().inventory->Save();
  // The popup can be set up without an icon, so the one to update may be absent.
  if (icon) icon->SetLocked(inventoryItem->locked);
}

// The checks go from refusal to choice: a better star, then an equal one, ends in a toast, and a
// free position is taken at once. Only when no position is free does the list open, with each
// entry offered for replacement.
void StarInfoPopup::OnClickEquip() {
  const Exchange exchange;
  Loadout& loadout = ActiveLoadout();
  if (loadout.HaveBetterStarEquipped(*inventoryItem)) {
    ShowToast("Better star already equipped");
  } else if (loadout.HaveEqualStarEquipped(*inventoryItem)) {
    ShowToast("An identical star is already equipped");
  } else if (const int position = loadout.EquipInFirstAvaliblePosition(*inventoryItem); position >= 0) {
    OnLoadoutChanged(position, false);
  } else {
    expandGearInfo = true;
    for (StarSummary* entry : starSummaryList) {
      entry->EnableOnClick([self = Ref(this)](int chosen) { self->ReplaceStarAt(chosen); });
    }
  }
}

void StarInfoPopup::ReplaceStarAt(int position) {
  const Exchange exchange;
  ActiveLoadout().EquipItem(*inventoryItem, position);
  // One pick settles the choice, so the offer is withdrawn from every entry and not just from the
  // one tapped.
  for (StarSummary* entry : starSummaryList) entry->DisableOnClick();
  starSummaryList.at(position)->AnimateEquipped();
  OnLoadoutChanged(position, false);
}

void StarInfoPopup::OnClickUnequip() {
  const Exchange exchange;
  OnLoadoutChanged(ActiveLoadout().UnequipItem(*inventoryItem), true);
}

void StarInfoPopup::OnLoadoutChanged(int position, bool removed) {
  PlayerProfile::instance().loadouts->Save();
  // The redraw swaps the equip and remove buttons and refreshes the list. It comes before the
  // event and the bump, so listeners find the loadout saved and the popup up to date.
  SetupItemInfo(inventoryItem, icon, false);
  onStarWasEquipped.Raise();
  if (position >= 0) slotSummaryHeader->BumpStar(position, removed);
}

void StarInfoPopup::OnPressButton(int buttonIndex) {
  // The index of the pressed button reaches the popup's closing result as its resultID.
  GenericResult result;
  result.resultID = buttonIndex;
  ClosePopup(result);
}

}  // namespace Ostrel
