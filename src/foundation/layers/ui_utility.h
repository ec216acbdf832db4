// Setting up what an interface needs around it.
#pragma once

#include <string_view>

#include "engine/core/scene_object.h"

inline namespace Engine {
class Camera;
}

namespace Ostrel::Utils::UIUtility {

// Null when there is a camera already.
Camera* CreateMainCamera();
// Does nothing when there is one already. It is kept across scene loads.
void CreateEventSystem();
// Destroys the objects of all but the first.
void RemoveObsoleteEventSystems();
// To 2 pixels when extra sensitive; otherwise to 5, or more on a denser screen.
void AdjustDragThreshold(bool extraSensitive);

// Loads the scene and gives its root of that name; null, with an error in the log, when there is none.
SceneObject* LoadUIScene(std::string_view sceneName, std::string_view rootName);
int GetUILayer();
// Does nothing to an object without a rectangle.
void FillParent(SceneObject& object);

}  // namespace Ostrel::Utils::UIUtility
