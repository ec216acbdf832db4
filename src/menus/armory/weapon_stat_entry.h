// One row of a weapon's stat table: a name, a value, and what the next level adds to it.
#pragma once

#include <string>

#include "engine/canvas/text.h"

class WeaponStatEntry final : public Component {
 public:
  void Set(std::string stat, float value, float nextValue);
  void Set(std::string stat, int value, int nextValue);

  Ref<Text> statText;
  Ref<Text> valueText;
  Ref<Text> nextValueText;
};
