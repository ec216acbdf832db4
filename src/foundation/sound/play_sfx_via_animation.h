// Lets an animation event play a sound effect.
#pragma once

#include <string_view>

#include "foundation/sound/sound_manager.h"

class PlaySFXViaAnimation final : public Component {
 public:
  void PlaySFX(std::string_view id) { PlaySoundFX(id); }
};
