/*
 * Plays by holding a voice id and a start time. Whether a clip has ended is worked out from the
 * clock when asked, so nothing has to report its end.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/audio_system.h"
#include "engine/core/time.h"

inline namespace Engine {

void AudioSource::Play() {
  if (!clip || !isActiveAndEnabled()) return;

  startTime_ = Time::RealNow();
  voiceId_ = WorldState<AudioSystem>().Start(*this);
}

void AudioSource::Stop() { voiceId_ = 0; }

bool AudioSource::isPlaying() const {
  return voiceId_ != 0 && clip && (loop || Time::RealNow() - startTime_ < clip->length());
}

}  // namespace Engine
