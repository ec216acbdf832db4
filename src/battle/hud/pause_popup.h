// The popup of a paused battle, which shows what has been earned so far.
#pragma once

#include "battle/hud/drop_display.h"

class PausePopup final : public DropDisplay {
 public:
  // For an event of its show animation to start.
  Routine SpawnRewardPreviews();

 protected:
  void OnEnable() override { EmptyDropContainer(); }
};
