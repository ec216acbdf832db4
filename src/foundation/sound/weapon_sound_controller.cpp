/*
 * Passes its sounds to the shared player with its own object as the place.
 */
#include "foundation/sound/weapon_sound_controller.h"

#include "foundation/sound/sound_manager.h"
#include "foundation/text/strings.h"

// The leading :: picks the free function, which the member of the same name would hide.
void WeaponSoundController::PlaySoundFX(std::string_view soundClip) { ::PlaySoundFX(soundClip, &object()); }

void WeaponSoundController::PlayRandomSoundFX(std::string_view soundClips) {
  const std::vector<std::string> names = Split(soundClips, ',');
  PlaySoundFX(names[Random::Range(0, static_cast<int>(names.size()))]);
}

void WeaponSoundController::OnEnable() {
  if (!PlayClipOnEnable.empty()) PlaySoundFX(PlayClipOnEnable);
}
