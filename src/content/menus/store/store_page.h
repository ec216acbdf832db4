// The store page of the main menu: one long list of sections, which its ShopMenu fills with cards.
#pragma once

#include "menus/store/shop_menu.h"

namespace Content {

ShopMenu& BuildStorePage(SceneObject& page);

}  // namespace Content
