// The ears that positional sounds are heard from: the listener enabled last. With none, every sound is flat.
#pragma once

#include "engine/core/component.h"

inline namespace Engine {

class AudioListener final : public Component {
 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace Engine
