/*
 * Switches the content deck between the armory, wall and intel tabs and passes the dot queries on
 * to the armory menu.
 */
#include "menus/armory/base_menu.h"

#include "menus/armory/armory_menu.h"
#include "menus/menu_helpers.h"

namespace Ostrel {

void BaseMenu::OnEnable() {
  armoryButton->SetChecked(true);
  // SetChecked sends no command and raises no onClick, so the tab is opened here.
  OnClickArmory(false);
}

void BaseMenu::UpdateDots() { armoryMenu->UpdateDots(); }

bool BaseMenu::anyDotVisible() const { return armoryMenu->anyDotVisible() && !mainButton->isDisabled(); }

void BaseMenu::OnClickArmory(bool realClick) {
  contentDeck->SetState("armory");
  if (realClick) PlayMenuClick();
}

void BaseMenu::OnClickWall() {
  contentDeck->SetState("wall");
  PlayMenuClick();
}

void BaseMenu::OnClickIntel() {
  contentDeck->SetState("intel");
  PlayMenuClick();
}

}  // namespace Ostrel
