// Stands above a tapped star: says what it does, locks it, and puts it into the active loadout or takes it
// out.
#pragma once

#include <string>
#include <vector>

#include "foundation/widgets/ui_state_button.h"
#include "menus/gear/inventory_item_icon.h"
#include "menus/gear/slot_summary_header.h"
#include "menus/gear/star_summary.h"
#include "menus/popups/popup.h"

namespace Ostrel {

class StarInfoPopup final : public Popup {
 public:
  struct GenericResult : Results {
    int resultID = 0;
  };

  static constexpr float kCollapsedHeight = 65;

  void Initialize(Callback onComplete) override;
  // Above the icon, and within the screen's sides.
  void SetPosition(const RectTransform& otherTransform);
  void SetupItemInfo(ItemPtr item, Ref<InventoryItemIcon> icon, bool informativeOnly);
  void SetTitle(std::string titleText);
  void SetText(std::string popupText);

  void OnClickClose() { ClosePopup(); }
  void OnClickLockItem();
  // When the slot is full of other kinds, this offers its positions to choose from.
  void OnClickEquip();
  void OnClickUnequip();
  void OnClickToggleExpandGearInfo() { expandGearInfo = !expandGearInfo; }
  void OnPressButton(int buttonIndex);

  Ref<Text> title;
  Ref<Text> text;
  Ref<Utils::UIStateButton> insertButton;
  Ref<Utils::UIStateButton> removeButton;
  Ref<Utils::UIStateButton> rerollButton;
  std::vector<Ref<StarSummary>> starSummaryList;
  Ref<RectTransform> gearInfoView;  // holds the list, and grows upward as it opens
  Ref<RectTransform> popupRoot;
  Ref<Utils::UI::UIDeck> starDeck;
  Ref<SlotSummaryHeader> slotSummaryHeader;
  Ref<Utils::UI::UIDeck> lockDeck;
  Ref<SceneObject> customContentBlocker;
  Ref<SceneObject> clickBlocker;  // in its place when the popup only informs
  // After every equip and unequip.
  Event<> onStarWasEquipped;

 protected:
  void OnFrame() override;

 private:
  Rect Room() const { return RectOf(*popupRoot->object().parent()).rect(); }
  void ShowLock();
  void ReplaceStarAt(int position);
  // `position` is negative when no position changed.
  void OnLoadoutChanged(int position, bool removed);

  float expandGearInfoValue = 0;
  bool expandGearInfo = false;
  ItemPtr inventoryItem;
  Ref<InventoryItemIcon> icon;
};

}  // namespace Ostrel
