// The screen for rerolling a star's effect. The game has no rerolls, so nothing opens it and its button is
// idle.
#pragma once

#include <vector>

#include "foundation/widgets/ui_state_button.h"
#include "menus/gear/inventory_item_icon.h"
#include "menus/popups/popup.h"

class RerollStarPopup final : public Ostrel::Popup {
 public:
  void OnRerollButtonpressed() {}

  Ref<Ostrel::InventoryItemIcon> starIcon;
  Asset<ObjectTemplate> buffTemplate;
  Ref<SceneObject> buffTemplateContainer;
  Ref<Text> costText;
  Ref<Ostrel::Utils::UIStateButton> rerollButton;
  std::vector<Ref<SceneObject>> buffList;
};
