// Keeps its object facing the main camera without leaning forward or back.
#pragma once

#include "engine/core/component.h"

class HorizontalBillboard final : public Component {
 protected:
  void OnFrame() override;
};
