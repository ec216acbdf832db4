// The heads-up display and the screens that open over a battle.
#pragma once

namespace Content {

// The scene "HUD" and the template of a boss's health bar.
void RegisterHud();

}  // namespace Content
