// The commander behind the wall, who takes up position and cheers the defence on.
#pragma once

#include "engine/core.h"

// Both operations are for the events of the animator on the same object, which has the triggers "inPlace" and
// "charge".
class IngameCommanderController final : public Component {
 public:
  void DoRandomChargeAnimation();
  void HasArrived();

 private:
  void Trigger(std::string_view name);
};
