/*
 * Registers a modal layer on initialisation, already hidden by the time its listener gets OnInit,
 * and unregisters it on destruction.
 */
#include "foundation/layers/ui_modal_layer.h"

#include "foundation/layers/ui_modals.h"

namespace Ostrel::Utils {

void UIModalLayer::Register() {
  UIController::AddModalLayer(this);
  object().name = layerName;
  Show(false);
  Notify(&IUILayerListener::OnInit);
}

void UIModalLayer::OnDestroy() { UIController::RemoveModalLayer(this, false); }

}  // namespace Ostrel::Utils
