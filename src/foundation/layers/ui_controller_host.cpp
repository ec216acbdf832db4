/*
 * Polls the back and menu keys and offers them to the handlers on visible layers. DoBackButton
 * enters at OfferKeys directly, without the platform check and the purge.
 */
#include "foundation/layers/ui_controller_host.h"

#include "engine/input/input.h"
#include "foundation/layers/layer_list.h"
#include "foundation/layers/ui_layer.h"
#include "foundation/layers/ui_modal_layer.h"

namespace Ostrel::Utils {
namespace {

template <class Layer>
void CollectHandlers(std::vector<Ref<IUIHardwareButtonHandler>>& handlers) {
  for (const LayerBase* layer : LayerList<Layer>::Current().Living()) {
    // A layer without a handler adds a null entry, which OfferKeys skips.
    if (layer->IsVisible()) handlers.emplace_back(layer->object().Get<IUIHardwareButtonHandler>());
  }
}

}  // namespace

void UIControllerHost::OfferKeys(bool back, bool menu) {
  std::vector<Ref<IUIHardwareButtonHandler>> handlers;
  CollectHandlers<UIModalLayer>(handlers);
  CollectHandlers<UILayer>(handlers);
  for (const auto& handler : handlers) {
    // The keys are followed separately: once a handler returns true for back, later handlers are
    // still offered menu.
    if (back && handler) back = !handler->HandleBackButton();
    if (menu && handler) menu = !handler->HandleMenuButton();
  }
}

void UIControllerHost::OnFrame() {
  if (!App::platform().hasBackKey) return;
  const bool back = Input::KeyWentDown(Key::Escape);
  const bool menu = Input::KeyWentDown(Key::Menu);
  if (!back && !menu) return;

  LayerList<UIModalLayer>::Current().Purge();
  LayerList<UILayer>::Current().Purge();
  OfferKeys(back, menu);
}

}  // namespace Ostrel::Utils
