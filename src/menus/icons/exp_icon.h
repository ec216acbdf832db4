// The reward icon for experience.
#pragma once

#include "engine/canvas/text.h"

class ExpIcon final : public Component {
 public:
  void Setup(int quantity);
  void OnButtonPressed();

  Ref<Text> Quantity;
};
