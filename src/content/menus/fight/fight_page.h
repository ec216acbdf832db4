// The page of the main menu from which battles start, with its cards and popups.
#pragma once

#include "menus/fight/fight_menu.h"

namespace Content {

inline constexpr Vec2 kStageCardSize{720, 900};
// The place under the commander, below the page, that the sign-in button fills.
inline constexpr const char* kSignInPlace = "Footer/SignIn";

FightMenu& BuildFightPage(SceneObject& page);

void RegisterStageCard();
void RegisterStagePopups();

// Hidden; the fight menu shows it in a debug build.
SceneObject& BuildDeveloperPanel(SceneObject& page, FightMenu& menu);
void RegisterDeveloperPopup();

}  // namespace Content
