// The look of the settings popup.
#pragma once

#include "menus/settings/settings_popup.h"

namespace Content {

void BuildSettingsPopup(SceneObject& root, SettingsPopup& popup);

}  // namespace Content
