/*
 * Builds a page whose deck holds three tabs, with the armory shown first, and wires the tab bar to
 * the menu's handlers. The tabs' contents come from the builders in base_parts.h. The popups are
 * registered apart from the page, by name.
 */
#include "content/menus/base/base_page.h"

#include "content/menus/base/base_parts.h"
#include "content/menus/popups.h"

namespace Content {

using namespace Theme;
using Ostrel::BaseMenu;

BaseMenu& BuildBasePage(SceneObject& page) {
  auto& menu = page.Add<BaseMenu>();

  const auto deck = Deck(page, "Tabs", "armory").Fill({.top = kTapSize + 2 * kGap});
  menu.contentDeck = deck;
  menu.armoryMenu = BuildArmoryTab(Group(deck, "armory"));
  BuildWallTab(Group(deck, "wall").Hidden());
  menu.intelMenu = BuildIntelTab(Group(deck, "intel").Hidden());

  const auto bar = TabBar(page, "TabBar").Top(kTapSize, kGap, kMargin);
  const auto armory = Tab(bar, "Armory", "Armory").OnClick(menu, [&menu] { menu.OnClickArmory(true); });
  menu.armoryButton = armory;
  // The dot sits on the tab's button but belongs to the armory menu, so armoryMenu has to be set
  // first.
  menu.armoryMenu->armoryDot = NotificationDot(armory);
  Tab(bar, "Wall", "Wall").OnClick(menu, &BaseMenu::OnClickWall);
  Tab(bar, "Intel", "Intel").OnClick(menu, &BaseMenu::OnClickIntel);
  return menu;
}

void RegisterBasePopups() {
  RegisterPopup("WeaponInfoPopup", BuildWeaponInfoPopup);
  RegisterPopup("UpgradeCardPopup", BuildUpgradeCardPopup);
  RegisterPopup("EnemyInfoPopup", BuildEnemyInfoPopup);
}

}  // namespace Content
