// The gear page: the soldier between his six pieces, above the list of stars.
#pragma once

#include "menus/gear/gear_menu.h"

namespace Content {

Ostrel::GearMenu& BuildGearPage(SceneObject& page);

}  // namespace Content
