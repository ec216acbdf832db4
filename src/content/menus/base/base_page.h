// The base page, with its armory, wall and intel tabs, and the popups that open from them.
#pragma once

#include "menus/armory/base_menu.h"

namespace Content {

Ostrel::BaseMenu& BuildBasePage(SceneObject& page);

void RegisterBasePopups();

}  // namespace Content
