// The player's level, and the progress towards the next.
#pragma once

#include "engine/canvas.h"

namespace Ostrel {

class MiniProfileInfo final : public Component {
 public:
  void Refresh();

  Ref<Image> levelProgress;
  Ref<Text> levelText;

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace Ostrel
