// The controller's stack of open modals. Only the top one is shown, and no layer takes input while there is
// one.
#pragma once

#include <any>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "foundation/layers/layer_list.h"
#include "foundation/layers/ui_modal_layer.h"

namespace Ostrel {
enum class SoundEffectTriggerType : int;
}

namespace Ostrel::Utils {

enum class ModalResult { Cancel = 0, Yes = 1, No = 2, Ok = 1, Option1 = 1, Option2 = 2, Option3 = 3 };

namespace UIController {

inline constexpr auto kPopupOpenTrigger = static_cast<SoundEffectTriggerType>(903);

using ModalResultCallback = std::function<void(ModalResult)>;
using ModalResultWithCustomDataCallback = std::function<void(ModalResult, const std::any& customData)>;

struct Modal {
  Ref<UIModalLayer> layer;
  std::any content;  // handed to the layer each time that this modal comes on top
  ModalResultCallback callback;
  ModalResultWithCustomDataCallback customCallback;  // only called when there is no callback
  SoundEffectTriggerType onOpenPopupSFXTriggerType = kPopupOpenTrigger;  // for listeners to play
};

void AddModalLayer(UIModalLayer* layer);
// Its open modals stay on the stack.
void RemoveModalLayer(UIModalLayer* layer, bool destroy);

// The registered modal layers, in the order they came.
inline std::vector<UIModalLayer*> modalLayers() { return LayerList<UIModalLayer>::Current().Living(); }
inline std::vector<UIModalLayer*> GetModalLayers() { return modalLayers(); }
// By the name of its object, or by a component on it; null when there is none.
inline UIModalLayer* GetModal(std::string_view layerName) {
  return LayerList<UIModalLayer>::Current().Named(layerName);
}
template <class T>
UIModalLayer* GetModal() {
  return LayerList<UIModalLayer>::Current().With<T>();
}
template <class T>
T* GetModalLayerScript() {
  return LayerList<UIModalLayer>::Current().Script<T>();
}
template <class T>
T* GetModalScript() {
  return GetModalLayerScript<T>();
}

// Raised with the top modal's layer at every refresh.
Event<UIModalLayer&>& onModalLayer();

// False, with an error in the log, for an unknown layer.
bool ShowModal(std::string_view layerName, std::any content = {}, ModalResultCallback callback = {},
               SoundEffectTriggerType sfxTrigger = kPopupOpenTrigger);
bool ShowModal(std::string_view layerName, std::any content, ModalResultWithCustomDataCallback callback);
// Closes the lowest modal on that layer, or the top one, and then calls its callback. False when there is
// none.
bool CloseModal(std::string_view layerName, ModalResult result, const std::any& customData = {});
bool CloseModal(ModalResult result, const std::any& customData = {});

// None of these calls a modal's callback.
void PushModal(std::shared_ptr<Modal> modalState);
void PopModal(const std::shared_ptr<Modal>& modalState);
void PopModal();
void CancelAllModals();

std::shared_ptr<Modal> GetTopModal();
UIModalLayer* GetTopModalLayer();
bool IsShowingModal();
// Whether the top modal is on the layer with that `layerName`.
bool IsShowingModal(std::string_view layerName);

// Brings every layer in line with the stack.
void RefreshModalLayers();

}  // namespace UIController

}  // namespace Ostrel::Utils
