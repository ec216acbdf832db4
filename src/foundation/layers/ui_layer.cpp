/*
 * Puts a layer in the controller's list when it initialises, takes it out when it is destroyed,
 * and switches its input off and on for modals.
 */
#include "foundation/layers/ui_layer.h"

#include <utility>

#include "foundation/layers/ui_controller.h"

namespace Ostrel::Utils {

void UILayer::SetModalMode(bool modalMode) {
  // A repeated call must not reach the exchange below, or the saved interactivity would be
  // overwritten with false.
  if (!canvasGroup || modalMode == _bModalMode) return;
  _bModalMode = modalMode;
  if (modalMode) {
    _bWasInteractable = std::exchange(canvasGroup->interactable, false);
  } else {
    canvasGroup->interactable = _bWasInteractable;
  }
}

void UILayer::Register() {
  if (!UIController::exists()) return;

  UIController::AddLayer(this);
  object().name = layerName;
  if (renderMode == Canvas::RenderMode::Camera) {
    canvas->renderMode = renderMode;
    canvas->worldCamera = UIController::host()->uiCamera;
  }
  Notify(&IUILayerListener::OnInit);
}

void UILayer::OnDestroy() { UIController::RemoveLayer(this, false); }

}  // namespace Ostrel::Utils
