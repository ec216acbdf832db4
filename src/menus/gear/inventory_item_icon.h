// One star in a list, with its marks. A tap opens the star's popup.
#pragma once

#include "engine/canvas.h"
#include "foundation/widgets/ui_deck.h"
#include "player/inventory/inventory_item.h"

namespace Ostrel {

class InventoryItemIcon final : public Component {
 public:
  // An informative icon has no "new" mark, and its popup can neither equip nor unequip.
  void Setup(ItemPtr item, bool informativeOnly);
  // The lock gives way to the equipped mark.
  void SetLocked(bool isLocked);
  LoadoutSlotType loadoutSlot() const { return inventoryItem->slot; }

  void OnClick();
  void OnStarwasEquipped();
  void OnStarInfoPopupClosed();

  Ref<Utils::UI::UIDeck> iconDeck;  // "icon1" to "icon7"
  Ref<Utils::UI::UIDeck> slotDeck;
  Ref<Text> amountLabel;
  Ref<Image> equipped;
  Ref<Image> locked;
  Ref<SceneObject> selected;
  Ref<SceneObject> newMarker;
  ItemPtr inventoryItem;
  bool informativeOnly = false;

 private:
  void RefreshMarks();
};

}  // namespace Ostrel
