// Plays sound effects from its object's position, on animation events and when it becomes enabled.
#pragma once

#include <string>
#include <string_view>

#include "engine/core.h"

class WeaponSoundController final : public Component {
 public:
  void PlaySoundFX(std::string_view soundClip);
  // One of the comma-separated names, as it stands: blanks and empty names count.
  void PlayRandomSoundFX(std::string_view soundClips);

  // Empty for none.
  std::string PlayClipOnEnable;

 protected:
  void OnEnable() override;
};
