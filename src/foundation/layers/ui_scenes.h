// The controller's loading and unloading of scenes whose roots are layers. The waiting runs on its host.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/scene.h"

namespace Ostrel::Utils::UIController {

enum class LoadMode { Asynchronous, Synchronous };

enum UnloadFlags : unsigned { Adhoc = 1, Scenes = 2, Modals = 4, All = 7 };

// Calls back at once for a scene that is loaded. For one that is still loading it warns and never calls back.
void LoadUIScene(std::string sceneName, LoadMode mode = LoadMode::Asynchronous,
                 std::function<void()> onSceneLoaded = {});
// The routine that LoadUIScene starts. For a scene that does not exist it ends without calling back.
Routine LoadUISceneAsync(std::string sceneName, LoadMode mode, std::function<void()> onSceneLoaded);
// Registers the layers and modal layers at the scene's roots.
void OnSceneWasLoaded(const std::string& sceneName);
bool IsUISceneLoaded(std::string_view sceneName);
bool IsCurrentlyLoadingScenes();

void UnloadScene(std::string sceneName);
Routine UnloadSceneAtEndOfFrame(std::string sceneName);
void UnloadScenesByName(const std::vector<std::string>& sceneNames);
// Any combination of UnloadFlags. Open modals are cancelled whatever they are.
void UnloadScenes(unsigned flags);

// The distinct scenes that the listed layers, or modal layers, came from.
std::vector<Scene*> scenes();
std::vector<Scene*> modalScenes();

}  // namespace Ostrel::Utils::UIController
