// A canvas that is hidden until a modal on it is the top one of the controller's stack.
#pragma once

#include <any>

#include "engine/core/event.h"
#include "foundation/layers/layer_base.h"

namespace Ostrel::Utils {

class UIModalLayer final : public LayerBase {
 public:
  // Each time that a modal on this layer comes on top.
  Event<const std::any&> onContent;

  void SetContent(const std::any& content) { onContent.Raise(content); }

 protected:
  void Register() override;
  void OnDestroy() override;
};

}  // namespace Ostrel::Utils
