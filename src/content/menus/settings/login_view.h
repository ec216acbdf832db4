// The sign-in screen of the menus.
#pragma once

#include "menus/settings/login_screen.h"

namespace Content {

// Makes `root`, which lies on a canvas above the controls it is to cover, the screen, and puts the button
// that opens it in `buttonPlace`, which it fills.
LoginScreen& BuildLoginScreen(SceneObject& root, SceneObject& buttonPlace);

}  // namespace Content
