// The hamburger button, and the popups behind it: its menu, the settings and the gifts.
#pragma once

#include "content/ui/kit.h"

namespace Content {

// Both are of Theme::kTapSize. The menu drops from the first one's bottom right corner.
Widget<UIStateButton> HamburgerMenuButton(SceneObject& parent);
Widget<UIStateButton> GiftButton(SceneObject& parent);

void RegisterHamburgerPopups();

}  // namespace Content
