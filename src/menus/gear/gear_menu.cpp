/*
 * Runs the gear page: the icons of the gear pieces, and a sorted and filtered list of the player's
 * stars. RefreshItemList rebuilds the list from the inventory and ends in SortItemList, which ends
 * in ApplyFilters, so the filters have the last word on what is visible. Handlers that change
 * stars or the loadout go through RefreshItemList, while a gear upgrade only refreshes the attack
 * text. Icons read the active loadout, so a new one must be set before they are refreshed.
 */
#include "menus/gear/gear_menu.h"

#include <ranges>

#include "foundation/text.h"
#include "menus/gear/gear_states.h"
#include "menus/gear/loadout_summary_popup.h"
#include "menus/gear/quick_combine_popup.h"
#include "menus/menu_helpers.h"
#include "menus/popups/popup_manager.h"
#include "menus/popups/quick_info_popup.h"
#include "menus/shell/main_menu.h"
#include "player/profile/player_profile.h"

namespace Ostrel {
namespace {

constexpr int kSoldierViewPixels = 512;
constexpr int kAllSlots = 0;
constexpr Color kSuccessColor{0, 1, 0, 1};
constexpr Color kFailureColor{1, 0, 0, 1};

PlayerInventory* Inventory() { return PlayerProfile::instance().inventory.get(); }

}  // namespace

void GearMenu::OnCreate() {
  // Camera and image share this texture: what the one renders, the other shows.
  const auto ui3dTexture = std::make_shared<RenderTexture>(kSoldierViewPixels, kSoldierViewPixels);
  ui3dCamera->targetTexture = ui3dTexture;
  soldierImg->texture = ui3dTexture;
  for (SceneObject* sample : itemList->children()) sample->Destroy();
  debugStarButton->SetActive(App::platform().isDebugBuild);
}

void GearMenu::OnEnable() {
  // Both controls are reset before the list is built, because ApplyFilters reads them.
  filterDropdown->SetValueWithoutNotify(kAllSlots);
  showEquippedButton->SetIsChecked(false);
  RefreshItemList();
  RefreshGearIcons();
  scrollRect->SetNormalizedPosition({0, 1});
  for (GearIcon* icon : gearIcons) icon->onWasUpgraded.Subscribe(*this, &GearMenu::RefreshAttackText);
}

void GearMenu::OnDisable() {
  for (GearIcon* icon : gearIcons) {
    // An icon may already be gone when the page is disabled.
    if (icon) icon->onWasUpgraded.Unsubscribe(*this);
  }
}

void GearMenu::RefreshItemList() {
  RefreshAttackText();
  if (!Inventory()) return;

  activeIcons.clear();
  for (const ItemPtr& item : Inventory()->items) {
    if (item->itemType != ItemType::STAR) continue;
    // The number of active icons is also the index of the next free one. With 3 icons and 5 stars,
    // three are reused and two are created; with 2 stars, the third icon is hidden below.
    if (activeIcons.size() == allIcons.size()) {
      allIcons.push_back(inventoryItemIconPrefab->Instantiate<InventoryItemIcon>(itemList));
    }
    activeIcons.push_back(allIcons[activeIcons.size()]);
    activeIcons.back()->Setup(item, false);
  }
  const auto iconPool = allIcons | std::views::drop(activeIcons.size());
  for (InventoryItemIcon* icon : iconPool) icon->object().SetActive(false);
  SortItemList(false);
}

void GearMenu::RefreshGearIcons() {
  if (const auto& loadouts = PlayerProfile::instance().loadouts) {
    loadoutDropdown->SetValueWithoutNotify(loadouts->activeLoadout);
  }
  for (GearIcon* icon : gearIcons) icon->RefreshContent();
}

void GearMenu::RefreshAttackText() {
  attackText->text = FormatText("ATK:{0}", Inventory() ? ToText(Inventory()->GetTotalAttackPower()) : "???");
}

void GearMenu::ApplyFilters() {
  const int filter = filterDropdown->value();
  bool anyShown = false;
  for (InventoryItemIcon* icon : activeIcons) {
    // Entry 0 lets every slot pass, so the slots are shifted by one: entry 3 shows the slot with
    // enum value 2. Equipped stars pass only while the button is checked.
    const bool shown =
        (filter == kAllSlots || static_cast<int>(icon->loadoutSlot()) == filter - 1) &&
        (showEquippedButton->isChecked() || !ActiveLoadout().IsItemEquipped(*icon->inventoryItem));
    icon->object().SetActive(shown);
    anyShown |= shown;
  }
  emptyListHint->SetActive(!anyShown);
}

void GearMenu::SortItemList(bool showEquipped) {
  std::vector<SceneObject*> equipped;
  // Each move puts an icon on top, so rising ranks leave the highest one first: stars of rank 2, 4
  // and 3 end up as 4, 3, 2. Rank 1 needs no move, as the others land above it.
  for (int rank = 2; rank <= kMaxStarRank; ++rank) {
    for (InventoryItemIcon* icon : activeIcons) {
      if (icon->inventoryItem->level != rank) continue;
      icon->object().SetAsFirstSibling();
      if (ActiveLoadout().IsItemEquipped(*icon->inventoryItem)) equipped.push_back(&icon->object());
    }
  }
  // Filled by rising rank, so moving these in the same order again leaves the highest on top, now
  // above the stars that are not equipped.
  for (SceneObject* icon : equipped) {
    icon->SetAsFirstSibling();
    icon->SetActive(showEquipped);
  }
  ApplyFilters();
}

void GearMenu::OnStarsChanged() {
  RefreshItemList();
  if (MainMenu* menu = MainMenu::Instance()) menu->UpdateAllDots();
}

void GearMenu::UpdateDots() {
  combineDot->SetActive(Inventory() && !Inventory()->GetQuickCombineGroups().empty());
}

void GearMenu::OnClickChangeLoadout(int loadoutIndex) {
  const Exchange exchange;
  LoadoutController& loadouts = *PlayerProfile::instance().loadouts;
  loadouts.activeLoadout = loadoutIndex;
  loadouts.Save();
  RefreshItemList();
  RefreshGearIcons();
}

void GearMenu::OnClickToggleShowEquipped() {
  SortItemList();
  PlayMenuClick();
}

void GearMenu::OnClickShowSummary() {
  ShowPopup<LoadoutSummaryPopup>().Setup(ActiveLoadout());
  PlayMenuClick();
}

void GearMenu::OnClickQuickCombine() {
  PlayMenuClick();
  std::vector<QuickCombineGroup> groups = Inventory()->GetQuickCombineGroups();
  if (groups.empty()) {
    QuickCombinePopup::ShowRequirement();
    return;
  }
  // Also when it is cancelled, since stars can be locked from within it.
  ShowPopup<QuickCombinePopup>([self = Ref(this)](const auto&) {
    // The page may be gone when the popup closes.
    if (self) self->OnStarsChanged();
  }).Setup(std::move(groups));
}

void GearMenu::OnClickQuickUpgrade() {
  // Spans all rounds; each QuickUpgrade opens its own exchange within it.
  const Ostrel::Exchange exchange;
  const auto upgradeEachOnce = [this] {
    bool upgraded = false;
    // The `|=` calls QuickUpgrade on each icon even after an earlier success, so a round offers
    // one level to every piece. The loop below ends with the first round in which no piece could
    // be raised, be it for lack of money or of a further level.
    for (GearIcon* icon : gearIcons) upgraded |= icon->QuickUpgrade();
    return upgraded;
  };
  bool upgradedAny = false;
  while (upgradeEachOnce()) upgradedAny = true;

  auto& toast = ShowPopup<QuickInfoPopup>();
  if (upgradedAny) {
    toast.SetText("Quick Upgrade Complete", kSuccessColor);
  } else {
    toast.SetText("Nothing to upgrade", kFailureColor);
  }
  RefreshAttackText();
  PlayMenuClick();
}

void GearMenu::OnClickDebugGetStar() {
  // Tested here too, so the grant does not depend on the button being hidden.
  if (!App::platform().isDebugBuild) return;
  const int rank = 1 + Random::Range(0, kMaxStarRank);
  // Without a star from the library, nothing is received and the list stays as it is.
  if (ItemPtr star = ItemLibrary::instance().CreateRandomStarItem(rank, PlayerProfile::instance().level())) {
    Exchange::Make([&] { Inventory()->ReceiveItem(std::move(star), true); });
    RefreshItemList();
  }
}

}  // namespace Ostrel
