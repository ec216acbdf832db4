/*
 * Loads and unloads scenes, with the waiting done in routines that need the controller's host. A
 * load is noted as in progress, waits unless it is synchronous, registers the layers at the
 * scene's roots and then calls back. Unloading by name or by flags gathers distinct scenes first
 * and starts one routine for each that is loaded.
 */
#include "foundation/layers/ui_scenes.h"

#include <ranges>

#include "foundation/layers/ui_controller.h"
#include "foundation/layers/ui_modals.h"

namespace Ostrel::Utils::UIController {
namespace {

struct LoadingState {
  std::vector<std::string> _scenesInLoading;
};

std::vector<std::string>& ScenesInLoading() { return WorldState<LoadingState>()._scenesInLoading; }

std::vector<Scene*> DistinctScenes(const auto& sources, auto sceneOf) {
  std::vector<Scene*> distinct;
  for (const auto& source : sources) {
    Scene* scene = std::invoke(sceneOf, source);
    // Ad hoc layers and unknown names give no scene and drop out. Two layers from one scene give
    // one entry, so it is unloaded once.
    if (scene && std::ranges::count(distinct, scene) == 0) distinct.push_back(scene);
  }
  return distinct;
}

void UnloadEach(const std::vector<Scene*>& candidates) {
  for (const Scene* scene : candidates) {
    if (scene->isLoaded()) StartRoutine(UnloadSceneAtEndOfFrame(scene->name()));
  }
}

void Adopt(LayerBase& layer, Scene& scene) {
  // Set before Initialize, so that Register and OnInit can read them; on a layer that has
  // initialised already, that call does nothing.
  layer.scene = scene;
  layer.sceneName = scene.name();
  layer.Initialize();
}

// Holds the pointer by value, which keeps the operation alive in the coroutine while it waits.
Routine WaitFor(std::shared_ptr<SceneOperation> operation) {
  while (!operation->isDone) co_await NextFrame();
}

}  // namespace

void LoadUIScene(std::string sceneName, LoadMode mode, std::function<void()> onSceneLoaded) {
  if (IsUISceneLoaded(sceneName)) {
    if (onSceneLoaded) onSceneLoaded();
  } else if (Scenes::Find(sceneName)) {
    Log::Warning("Unable to load scene {} because it is already loaded.", sceneName);
  } else {
    StartRoutine(LoadUISceneAsync(std::move(sceneName), mode, std::move(onSceneLoaded)));
  }
}

Routine LoadUISceneAsync(std::string sceneName, LoadMode mode, std::function<void()> onSceneLoaded) {
  ScenesInLoading().push_back(sceneName);
  if (mode == LoadMode::Synchronous) {
    Scenes::Load(sceneName);
  } else {
    const std::shared_ptr<SceneOperation> load = Scenes::LoadAsync(sceneName);
    co_await WaitFor(load);
  }

  const bool loaded = IsUISceneLoaded(sceneName);
  if (loaded) OnSceneWasLoaded(sceneName);
  // Searched for only now, as other loads may have changed the list during the wait. Erased before
  // the callback, so this load no longer counts in IsCurrentlyLoadingScenes.
  ScenesInLoading().erase(std::ranges::find(ScenesInLoading(), sceneName));
  if (loaded && onSceneLoaded) onSceneLoaded();
}

void OnSceneWasLoaded(const std::string& sceneName) {
  Log::Info("+++ Loaded scene '{0}'", sceneName);
  Scene* scene = Scenes::Find(sceneName);
  if (!scene) return;

  // Walks a copy, since activating and initialising layers runs listeners that may change the
  // roots.
  for (SceneObject* root : std::vector(scene->roots())) {
    if (auto* layer = root->Get<UILayer>()) {
      // A layer that registered itself on waking already counts here, and so keeps its own
      // setting.
      if (GetLayerCount() == 0) layer->visibleAtStart = true;
      // One that woke with its scene may have started and hidden itself already, and stays so.
      if (!layer->initialized()) root->SetActive(true);
      Adopt(*layer, *scene);
      // The list takes no duplicates, so a layer that Register has added stays listed once and is
      // only sorted again.
      AddLayer(layer);
    }
    if (auto* layer = root->Get<UIModalLayer>()) {
      Adopt(*layer, *scene);
      AddModalLayer(layer);
    }
  }
}

bool IsUISceneLoaded(std::string_view sceneName) {
  const Scene* scene = Scenes::Find(sceneName);
  return scene && scene->isLoaded();
}

bool IsCurrentlyLoadingScenes() { return !ScenesInLoading().empty(); }

void UnloadScene(std::string sceneName) {
  if (Scenes::Find(sceneName)) StartRoutine(UnloadSceneAtEndOfFrame(std::move(sceneName)));
}

Routine UnloadSceneAtEndOfFrame(std::string sceneName) {
  co_await EndOfFrame();
  Log::Info("--- Unloading scene '{0}'", sceneName);
  const std::shared_ptr<SceneOperation> unload = Scenes::UnloadAsync(sceneName);
  co_await WaitFor(unload);
  Log::Info("=== Unloaded scene '{0}'", sceneName);
}

void UnloadScenesByName(const std::vector<std::string>& sceneNames) {
  UnloadEach(DistinctScenes(sceneNames, Scenes::Find));
}

void UnloadScenes(unsigned flags) {
  if (flags & UnloadFlags::Adhoc) {
    const std::vector<UILayer*> layers = GetLayers();
    // The vector is a copy, so RemoveLayer can shrink the list during this walk from the highest
    // order down.
    for (UILayer* layer : std::views::reverse(layers)) {
      if (!layer->scene) RemoveLayer(layer, true);
    }
  }
  // Done before the scenes unload, while their modal layers are still there to be hidden.
  CancelAllModals();
  if (flags & UnloadFlags::Scenes) UnloadEach(scenes());
  if (flags & UnloadFlags::Modals) UnloadEach(modalScenes());
}

std::vector<Scene*> scenes() { return DistinctScenes(GetLayers(), &LayerBase::scene); }

std::vector<Scene*> modalScenes() { return DistinctScenes(GetModalLayers(), &LayerBase::scene); }

}  // namespace Ostrel::Utils::UIController
