// The page on which the player upgrades the six gear pieces and arranges stars in loadouts.
#pragma once

#include <vector>

#include "engine/render/camera.h"
#include "menus/gear/gear_icon.h"
#include "menus/gear/inventory_item_icon.h"
#include "menus/shell/menu_page.h"

namespace Ostrel {

class GearMenu final : public MenuPage {
 public:
  void RefreshItemList();
  void RefreshGearIcons();
  void RefreshAttackText();
  void ApplyFilters();
  // From the top: the equipped stars, then the others, both by falling rank. Common stars are never moved.
  void SortItemList(bool showEquipped);
  void SortItemList() { SortItemList(showEquippedButton->isChecked()); }
  // Stars were locked, equipped or combined, which changes the list and what can be combined.
  void OnStarsChanged();

  void UpdateDots() override;
  bool anyDotVisible() const override { return combineDot->activeSelf() && !mainButton->isDisabled(); }

  void OnClickFilterChangeFilter() { ApplyFilters(); }
  void OnClickChangeLoadout(int loadoutIndex);
  void OnClickToggleShowEquipped();
  void OnClickShowSummary();
  void OnClickQuickCombine();
  // Raises the pieces one level at a time in turn, so that the money is spread evenly.
  void OnClickQuickUpgrade();
  void OnClickDebugGetStar();

  Asset<ObjectTemplate> inventoryItemIconPrefab;
  Ref<SceneObject> itemList;
  Ref<SceneObject> emptyListHint;
  Ref<Camera> ui3dCamera;
  Ref<RawImage> soldierImg;
  Ref<Dropdown> filterDropdown;  // every slot, and then each of them
  Ref<Dropdown> loadoutDropdown;
  std::vector<Ref<GearIcon>> gearIcons;
  Ref<Utils::UIStateButton> showEquippedButton;
  Ref<Text> attackText;
  Ref<ScrollView> scrollRect;
  Ref<SceneObject> combineDot;
  Ref<SceneObject> upgradeDot;
  Ref<SceneObject> debugStarButton;

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  // Icons are never destroyed. The first ones are in use, in inventory order; the rest are the hidden pool.
  std::vector<Ref<InventoryItemIcon>> allIcons;
  std::vector<Ref<InventoryItemIcon>> activeIcons;
};

}  // namespace Ostrel
