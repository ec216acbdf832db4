/*
 * Loads the enemy icons of two pages and unloads them when the tab goes. The basic page loads at
 * each showing, the special one at its first visit within a showing.
 */
#include "menus/intel/intel_menu.h"

#include "menus/intel/enemy_icon.h"

namespace Ostrel {
namespace {

void LoadIcons(SceneObject& page, bool elite) {
  for (EnemyIcon* icon : page.GetAllInChildren<EnemyIcon>()) {
    icon->LoadAsync();
    icon->ShowAsElite(elite);
  }
}

void UnloadIcons(SceneObject* page) {
  if (!page) return;
  // The page that is not on view may be inactive, and its icons need unloading too.
  for (EnemyIcon* icon : page->GetAllInChildren<EnemyIcon>(Search::IncludeInactive)) icon->Unload();
}

}  // namespace

void IntelMenu::OnEnable() {
  // Comes first, since LoadIcons does not ask for inactive icons.
  OnClickBasic();
  LoadIcons(*basicEnemies, false);
  basicButton->SetChecked(true);
}

void IntelMenu::OnDisable() {
  UnloadIcons(basicEnemies);
  UnloadIcons(specialEnemies);
  specialIconsLoaded = false;
  Resources::ReleaseUnused();
}

void IntelMenu::OnClickBasic() { iconDeck->SetState("Basic"); }

void IntelMenu::OnClickSpecial() {
  iconDeck->SetState("Special");
  // Going to Basic and back must not load again, which would add a second model to each icon.
  if (!specialIconsLoaded) LoadIcons(*specialEnemies, true);
  specialIconsLoaded = true;
}

}  // namespace Ostrel
