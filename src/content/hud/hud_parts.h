// The pieces of the scene "HUD". Each builds itself below `parent` and enters itself in the controller's
// fields.
#pragma once

#include "battle/hud/hud_controller.h"
#include "content/ui/kit.h"

namespace Content {

void AddTopBar(SceneObject& parent, HUDController& hud);
void AddWallStatus(SceneObject& parent, HUDController& hud);
void AddDamageNumbers(SceneObject& parent, HUDController& hud);
void AddBanners(SceneObject& parent, HUDController& hud);
void AddPausePopup(SceneObject& parent, HUDController& hud);
void AddUpgradePopup(SceneObject& parent, HUDController& hud);
void AddBossRewardScreen(SceneObject& parent, HUDController& hud);
void AddResultScreen(SceneObject& parent, HUDController& hud);

void BuildBossHealthBar(SceneObject& root);

// The pictures of weapons and cards, by the names that the sheets use.
Asset<Ostrel::Utils::SpriteBucket> CardIcons();

// Hides the battle and its bars nearly whole, for a screen that fills the window.
void AddBackdrop(SceneObject& screen);

// A button that trades an ad for what its label says.
Widget<UIStateButton> AdButton(SceneObject& parent, std::string name, std::string label);

}  // namespace Content
