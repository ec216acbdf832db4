/*
 * Enters the listener at the back of the audio system's list while it is enabled, so disabling the
 * newest hands hearing back to the one before.
 */
#include "engine/audio/audio_listener.h"

#include "engine/audio/audio_system.h"

inline namespace Engine {

void AudioListener::OnEnable() { WorldState<AudioSystem>().listeners_.emplace_back(this); }

void AudioListener::OnDisable() { std::erase(WorldState<AudioSystem>().listeners_, this); }

}  // namespace Engine
