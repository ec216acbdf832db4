// The two bars that frame every page of the menus.
#pragma once

#include "content/ui/kit.h"
#include "menus/shell/main_menu.h"

namespace Content {

inline constexpr float kTopBarHeight = 200;
inline constexpr float kNavigationHeight = 200;

// The player's name and level, and the currencies.
void BuildTopBar(SceneObject& screen, MainMenu& menu);

struct NavigationTabs {
  Ref<UIStateButton> shop;
  Ref<UIStateButton> gear;
  Ref<UIStateButton> base;
};
NavigationTabs BuildNavigation(SceneObject& screen, MainMenu& menu);

}  // namespace Content
