/*
 * Keeps the stack of open modals and makes the layers follow it. Showing a modal finds its layer
 * by name, pushes an entry and refreshes; closing one removes the entry, refreshes and then calls
 * back. The refresh shows and hides the modal layers, hands the content to the top one and sets
 * modal mode on the ordinary layers. Listeners and callbacks may call back into these functions,
 * so the stack is read again after they run.
 */
#include "foundation/layers/ui_modals.h"

#include "foundation/layers/ui_controller.h"

namespace Ostrel::Utils::UIController {
namespace {

constexpr std::string_view kPurgeMessage = "Removed null modal layer";

struct ModalState {
  std::vector<std::shared_ptr<Modal>> _modalStack;
  Event<UIModalLayer&> onModalLayer;
};

std::vector<std::shared_ptr<Modal>>& Stack() { return WorldState<ModalState>()._modalStack; }
LayerList<UIModalLayer>& Listed() { return LayerList<UIModalLayer>::Current(); }

UIModalLayer* RequireModal(std::string_view layerName) {
  UIModalLayer* layer = GetModal(layerName);
  if (!layer) Log::Error("No modal layer with name {0} found", layerName);
  return layer;
}

bool Open(std::string_view layerName, Modal modal) {
  modal.layer = RequireModal(layerName);
  if (!modal.layer) return false;
  PushModal(std::make_shared<Modal>(std::move(modal)));
  return true;
}

// By value, which keeps the modal alive after it has left the stack.
bool Close(std::shared_ptr<Modal> modal, ModalResult result, const std::any& customData) {
  if (!modal) return false;
  // Popped before the callback runs, so a callback that shows another modal pushes onto a stack
  // without this one.
  PopModal(modal);
  if (modal->callback) {
    modal->callback(result);
  } else if (modal->customCallback) {
    modal->customCallback(result, customData);
  }
  return true;
}

}  // namespace

void AddModalLayer(UIModalLayer* layer) {
  if (!layer) return;
  Listed().Purge(kPurgeMessage);
  Listed().Add(*layer);
}

void RemoveModalLayer(UIModalLayer* layer, bool destroy) {
  if (!layer) return;
  Listed().Remove(*layer);
  Listed().Purge(kPurgeMessage);
  if (destroy) layer->object().Destroy();
}

Event<UIModalLayer&>& onModalLayer() { return WorldState<ModalState>().onModalLayer; }

bool ShowModal(std::string_view layerName, std::any content, ModalResultCallback callback,
               SoundEffectTriggerType sfxTrigger) {
  return Open(layerName, {.content = std::move(content),
                          .callback = std::move(callback),
                          .onOpenPopupSFXTriggerType = sfxTrigger});
}

bool ShowModal(std::string_view layerName, std::any content, ModalResultWithCustomDataCallback callback) {
  return Open(layerName, {.content = std::move(content), .customCallback = std::move(callback)});
}

bool CloseModal(std::string_view layerName, ModalResult result, const std::any& customData) {
  const UIModalLayer* layer = RequireModal(layerName);
  if (!layer) return false;
  // The search runs from the bottom of the stack. If the layer has modals at places 0 and 2, the
  // one at 0 closes and the one at 2 stays open.
  const auto lowest = std::ranges::find_if(Stack(), [&](const auto& modal) { return modal->layer == layer; });
  return lowest != Stack().end() && Close(*lowest, result, customData);
}

bool CloseModal(ModalResult result, const std::any& customData) {
  return Close(GetTopModal(), result, customData);
}

void PushModal(std::shared_ptr<Modal> modalState) {
  if (!modalState) return;
  Stack().push_back(std::move(modalState));
  RefreshModalLayers();
}

void PopModal(const std::shared_ptr<Modal>& modalState) {
  const auto entry = std::ranges::find(Stack(), modalState);
  if (entry == Stack().end()) return;
  Stack().erase(entry);
  RefreshModalLayers();
}

void PopModal() {
  if (IsShowingModal()) Stack().pop_back();
  RefreshModalLayers();
}

void CancelAllModals() {
  if (!IsShowingModal()) return;
  // Hidden while the stack still stands, so a modal that a listener pushes from OnDisappear is
  // cleared as well. The refresh then hides what that push showed and ends modal mode.
  for (UIModalLayer* layer : GetModalLayers()) layer->Show(false);
  Stack().clear();
  RefreshModalLayers();
}

std::shared_ptr<Modal> GetTopModal() { return IsShowingModal() ? Stack().back() : nullptr; }

UIModalLayer* GetTopModalLayer() { return IsShowingModal() ? Stack().back()->layer : nullptr; }

bool IsShowingModal() { return !Stack().empty(); }

bool IsShowingModal(std::string_view layerName) {
  const UIModalLayer* top = GetTopModalLayer();
  return top && top->layerName == layerName;
}

void RefreshModalLayers() {
  const std::shared_ptr<Modal> top = GetTopModal();
  // The top is read afresh for each layer: a listener may open or close a modal in the middle of this.
  for (UIModalLayer* layer : GetModalLayers()) layer->Show(layer == GetTopModalLayer());

  // If a listener changed the top during the loop, the nested refresh has already dealt with the
  // new one, and this outer refresh must not hand out the old content.
  if (top && top == GetTopModal() && top->layer) {
    UIModalLayer& layer = *top->layer;
    // The list gives layers without a fixed order the places from 0 to the count minus one. With
    // four layers they take 0 to 3, and the modal gets 4, above them.
    if (layer.canvas) layer.canvas->sortingOrder = GetLayerCount();
    layer.SetContent(top->content);
    onModalLayer().Raise(layer);
  }
  // Asked after the content went out, since its listeners may have closed the last modal.
  for (UILayer* layer : GetLayers()) layer->SetModalMode(IsShowingModal());
}

}  // namespace Ostrel::Utils::UIController
