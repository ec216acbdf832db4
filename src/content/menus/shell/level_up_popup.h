// The template of the popup that shows gained experience and a new level.
#pragma once

namespace Content {

void RegisterLevelUpPopup();

}  // namespace Content
