// Components through which an animation event or a button ends its own object's life or visibility.
#pragma once

#include "engine/core/scene_object.h"

class DestroySelf final : public Component {
 public:
  void SelfDestruct() { object().Destroy(); }
};

class DisableSelf final : public Component {
 public:
  void Disable() { object().SetActive(false); }
};
