/*
 * Calls the registration function of each feature in turn, so that one call makes weapons, map,
 * enemies, popups, menus and HUD loadable. A new feature with content of its own needs its
 * registration added to this list, or loading that content by path will not find it.
 */
#include "content/content.h"

#include "content/agents/agent_mirrors.h"
#include "content/enemies/enemies.h"
#include "content/hud/hud_scene.h"
#include "content/map/map_scene.h"
#include "content/menus/base/base_page.h"
#include "content/menus/gear/gear_popups.h"
#include "content/menus/popups.h"
#include "content/menus/settings/hamburger_menu.h"
#include "content/menus/shell/menu_scene.h"
#include "content/menus/store/store_popups.h"
#include "content/stand_ins/stand_in_dialogs.h"
#include "content/weapons/weapons.h"

namespace Content {

void RegisterAll() {
  RegisterWeapons();
  RegisterMap();
  RegisterEnemies();
  RegisterAgentMirrors();
  RegisterCommonPopups();
  RegisterBasePopups();
  RegisterHamburgerPopups();
  RegisterGearPopups();
  RegisterStorePopups();
  RegisterMenuScene();
  RegisterStandInDialogs();
  RegisterHud();
}

}  // namespace Content
