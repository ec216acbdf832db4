// Tells the world's audio output, at the end of every frame, what plays and how loud.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_output.h"
#include "engine/audio/audio_source.h"
#include "engine/core/world.h"

inline namespace Engine {

class AudioSystem final : public System {
 public:
  // With none, as in most tests, sources still start and end but no sample is ever made.
  std::unique_ptr<AudioOutput> output;

  void OnPhase(Phase phase) override;

 private:
  friend class AudioListener;
  friend class AudioSource;

  // Gives the id of the source's new voice.
  std::uint64_t Start(AudioSource& source);
  StereoSample GainOf(const AudioSource& source) const;

  std::vector<Ref<AudioSource>> playing_;
  std::vector<Ref<AudioListener>> listeners_;
  std::uint64_t lastVoiceId_ = 0;
};

}  // namespace Engine
