/*
 * Sets a layer's object up with its canvas components once, hands over to the subclass's Register,
 * and passes changes of visibility on to the listener.
 */
#include "foundation/layers/layer_base.h"

#include <utility>

#include "foundation/helpers/scene_object_extensions.h"

namespace Ostrel::Utils {

void LayerBase::Initialize() {
  // The flag is set before any work, so OnCreate after an explicit Initialize returns here and
  // does not register twice.
  if (std::exchange(_bInitialized, true)) return;

  object().GetOrAdd<GraphicRaycaster>();
  canvas = object().GetOrAdd<Canvas>();
  canvas->SetEnabled(true);
  canvas->overrideSorting = true;
  canvasGroup = object().GetOrAdd<CanvasGroup>();
  canvasGroup->blocksRaycasts = true;
  Register();
}

void LayerBase::Show(bool show) {
  if (!SceneObjectExtensions::SetVisibility(object(), show)) return;
  Notify(show ? &IUILayerListener::OnAppear : &IUILayerListener::OnDisappear);
}

void LayerBase::Notify(void (IUILayerListener::*call)()) const {
  if (auto* listener = object().Get<IUILayerListener>()) (listener->*call)();
}

}  // namespace Ostrel::Utils
