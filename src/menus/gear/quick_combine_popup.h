// Shows the stars that a quick combine would consume, and asks before it does.
#pragma once

#include <vector>

#include "menus/popups/popup.h"
#include "player/inventory/quick_combine_group.h"

namespace Ostrel {

class QuickCombinePopup final : public Popup {
 public:
  // The toast for when there is nothing to combine.
  static void ShowRequirement();

  void Setup(std::vector<QuickCombineGroup> groups);
  void OnClickClose() { ForceClose(); }
  // Consumes only stars that are shown, and none that has since been locked or equipped.
  void OnClickCombine();

  Ref<SceneObject> sacrificalStarsContainer;
  Asset<ObjectTemplate> inventoryItemPrefab;

 private:
  std::vector<QuickCombineGroup> quickCombineGroups;
};

}  // namespace Ostrel
