// The "MainMenu" scene.
#pragma once

namespace Content {

void RegisterMenuScene();

}  // namespace Content
