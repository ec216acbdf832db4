// The sign-in screen. No scene holds it while the game has no sign-in provider.
#pragma once

#include "menus/settings/login_screen.h"

namespace Content {

// Makes `root`, which lies on a canvas, the screen with the button that opens it.
LoginScreen& BuildLoginScreen(SceneObject& root);

}  // namespace Content
