// The pieces that the base page is put together from.
#pragma once

#include "content/ui/kit.h"
#include "menus/armory/armory_menu.h"
#include "menus/armory/upgrade_card_popup.h"
#include "menus/armory/weapon_info_popup.h"
#include "menus/intel/enemy_info_popup.h"
#include "menus/intel/intel_menu.h"

namespace Content {

// The returned menu lives on the tab, and the base page keeps a reference to it.
Ostrel::ArmoryMenu& BuildArmoryTab(SceneObject& tab);
// Returns nothing, as the wall's page is fixed content without a menu component.
void BuildWallTab(SceneObject& tab);
Ostrel::IntelMenu& BuildIntelTab(SceneObject& tab);

// The popup builders fill in a component that they are handed, and RegisterBasePopups registers
// them.
void BuildWeaponInfoPopup(SceneObject& root, Ostrel::WeaponInfoPopup& popup);
void BuildUpgradeCardPopup(SceneObject& root, Ostrel::UpgradeCardPopup& popup);
void BuildEnemyInfoPopup(SceneObject& root, Ostrel::EnemyInfoPopup& popup);

}  // namespace Content
