/*
 * Shows the gear piece of one slot and raises its level for a price from the wallet.
 * RefreshContent stores the piece for the level text and the tap, while the price and the purchase
 * look it up afresh. QuickUpgrade, or the close of the info popup after an upgrade, raises
 * onWasUpgraded, and OnUpgraded then refreshes the level and the marker. While the icon is
 * enabled, the marker also follows changes of the wallet.
 */
#include "menus/gear/gear_icon.h"

#include "foundation/text.h"
#include "menus/gear/gear_info_popup.h"
#include "menus/gear/gear_states.h"
#include "menus/menu_helpers.h"
#include "menus/popups/popup_manager.h"
#include "player/profile/player_profile.h"

namespace Ostrel {
namespace {

constexpr float kShineFadePerSecond = 1.33f;

PlayerWallet* Wallet() { return PlayerProfile::instance().wallet.get(); }

}  // namespace

void GearIcon::OnCreate() {
  button->interactable = clickable;
  for (Image* image : iconDeck->object().GetAllInChildren<Image>(Search::IncludeInactive)) {
    if (image->material == ImageMaterial::Additive) materials.push_back(image);
  }
  onWasUpgraded.Subscribe(*this, &GearIcon::OnUpgraded);
}

void GearIcon::OnEnable() {
  if (Wallet()) Wallet()->onWalletDidChange.Subscribe(*this, &GearIcon::RefreshCanUpgradeBlipp);
}

void GearIcon::OnDisable() {
  if (Wallet()) Wallet()->onWalletDidChange.Unsubscribe(*this);
}

void GearIcon::OnFrame() {
  // Scaled by the frame time, so a full shine fades in about 0.75 seconds (1 / 1.33) at any frame
  // rate.
  shineProgress = std::max(shineProgress - kShineFadePerSecond * Time::Delta(), 0.0f);
  for (Image* shine : materials) shine->color.a = shineProgress;
}

void GearIcon::RefreshContent() {
  // The star marks and the frame below need the active loadout.
  if (!PlayerProfile::instance().loadouts) return;
  item = FindItem();
  if (!item) {
    Log::Error("missing gear item: {}", gearSlot);
    return;
  }
  iconDeck->SetState(SlotState(gearSlot));
  RefreshCanUpgradeBlipp();
  RefreshLevelText();
  ShowStarMarks(starDecks, gearSlot);
  frameDeck->SetState(FrameState(ActiveLoadout().AverageRank(gearSlot)));
}

void GearIcon::RefreshCanUpgradeBlipp() { canUpgrade->SetActive(clickable && CanUpgrade()); }

void GearIcon::RefreshLevelText() {
  if (item) levelText->text = "Lv." + ToText(item->level);
}

ItemPtr GearIcon::FindItem() const { return PlayerProfile::instance().inventory->GetGearItem(gearSlot); }

std::optional<Price> GearIcon::UpgradePrice() const {
  const ItemPtr piece = FindItem();
  // No piece in the slot counts as no price, so CanUpgrade and QuickUpgrade need no test of their
  // own.
  return piece ? piece->GetLibraryItem<LibraryGear>()->GetUpgradePrice(piece->level) : std::nullopt;
}

bool GearIcon::CanUpgrade() const {
  const std::optional<Price> price = UpgradePrice();
  return price && Wallet()->CanAfford(*price);
}

bool GearIcon::QuickUpgrade() {
  // Lives until the function returns, so the payment, the new level and the save fall within one
  // exchange.
  const Ostrel::Exchange exchange;
  const std::optional<Price> price = UpgradePrice();
  // The level rises only after Spend has succeeded.
  if (!price || !Wallet()->Spend(*price)) return false;

  ++FindItem()->level;
  PlayerProfile::instance().inventory->Save();
  PlayUpgradeShine();
  onWasUpgraded.Raise();
  return true;
}

void GearIcon::OnUpgraded() {
  RefreshCanUpgradeBlipp();
  RefreshLevelText();
  PlayerProfile::instance().inventory->Save();
}

void GearIcon::OnClicked() {
  if (!item) return;
  ShowPopup<GearInfoPopup>([self = Ref(this)](const Popup::Results& result) {
    const auto* gearResult = dynamic_cast<const GearInfoPopup::GearInfoResult*>(&result);
    // The icon may be gone by the time the popup closes. The popup's own icon has already paid and
    // raised the level, so this one only has to catch up.
    if (self && gearResult && gearResult->wasUpgraded) self->onWasUpgraded.Raise();
  }).Setup(item);
  PlayMenuClick();
}

}  // namespace Ostrel
