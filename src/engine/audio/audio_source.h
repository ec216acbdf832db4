// Plays a clip from its object's position. Sound runs on real time, so it neither pauses nor speeds up with
// the game.
#pragma once

#include <cstdint>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_mixer.h"
#include "engine/core/component.h"

inline namespace Engine {

class AudioSource final : public Component {
 public:
  Asset<AudioClip> clip;
  float volume = 1;  // linear, 0 to 1
  bool loop = false;
  // From 0, the same in both ears wherever it is, to 1, panned and dimmed by where the listener stands.
  float spatialBlend = 0;
  // With none the source goes straight to the output.
  AudioMixer::Group outputGroup;

  // From the beginning. Does nothing without a clip, or while the source is disabled.
  void Play();
  void Stop();
  bool isPlaying() const;

 protected:
  void OnDisable() override { Stop(); }

 private:
  friend class AudioSystem;

  std::uint64_t voiceId_ = 0;  // 0 while stopped
  double startTime_ = 0;
};

}  // namespace Engine
