// A canvas that the controller orders among the others, and that takes no input while a modal is open.
#pragma once

#include <string_view>

#include "foundation/helpers/scene_object_extensions.h"
#include "foundation/layers/layer_base.h"

namespace Ostrel::Utils {

class UILayer final : public LayerBase {
 public:
  bool visibleAtStart = true;
  int order = 0;
  bool fixedOrder = false;  // the canvas is sorted by `order` itself, not by the layer's place in the list
  Canvas::RenderMode renderMode = Canvas::RenderMode::Overlay;

  SceneObject* Find(std::string_view nameOrPath) const { return object().Find(nameOrPath); }
  template <class T>
  T* Find(std::string_view nameOrPath) const {
    return SceneObjectExtensions::FindChildOfType<T>(object(), nameOrPath);
  }

  // Leaving modal mode gives the layer back the interactivity that it had.
  void SetModalMode(bool modalMode);

 protected:
  void Register() override;
  void OnStart() override { Show(visibleAtStart); }
  void OnDestroy() override;

 private:
  bool _bModalMode = false;
  bool _bWasInteractable = true;
};

}  // namespace Ostrel::Utils
