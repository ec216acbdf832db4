// Organises an interface in ordered layers. ui_modals.h adds the modal stack, and ui_scenes.h the loading.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "foundation/layers/layer_list.h"
#include "foundation/layers/ui_controller_host.h"
#include "foundation/layers/ui_layer.h"

namespace Ostrel::Utils::UIController {

// The host, and an event system unless there is one.
void Create();
// Does nothing when the host exists. It is kept across scene loads.
void CreateHostObject();

// Both are null until the host has been created.
UIControllerHost* host();
SceneObject* hostObject();
inline bool exists() { return host() != nullptr; }

void SetCameraFOV(float fieldOfView);
void EnableAudioListener(bool active);
// Throws when there is no host.
RoutineHandle StartRoutine(Routine routine);

void AddLayer(UILayer* layer);
void RemoveLayer(UILayer* layer, bool destroy);
// Sorts the list by `order` and the canvases by the list.
void SortLayers();
// An empty layer that belongs to no scene. Throws when there is no host.
UILayer& NewLayer(std::string layerName, int sortOrder,
                  Canvas::RenderMode renderMode = Canvas::RenderMode::Overlay, bool show = true);

// The registered layers, sorted by `order`.
inline std::vector<UILayer*> layers() { return LayerList<UILayer>::Current().Living(); }
inline std::vector<UILayer*> GetLayers() { return layers(); }
inline int GetLayerCount() { return static_cast<int>(GetLayers().size()); }
// By the name of its object, by that object, or by a component on it; null when there is none.
inline UILayer* GetLayer(std::string_view layerName) {
  return LayerList<UILayer>::Current().Named(layerName);
}
UILayer* GetLayer(const SceneObject& rootObject);
template <class T>
UILayer* GetLayer() {
  return LayerList<UILayer>::Current().With<T>();
}
template <class T>
T* GetLayerScript() {
  return LayerList<UILayer>::Current().Script<T>();
}

// Acts as if the back key had been pressed.
inline void DoBackButton() { UIControllerHost::OfferKeys(true, false); }

}  // namespace Ostrel::Utils::UIController
