// Sums voices into one stereo signal that never clips. Every output mixes with it, so a recording holds what
// the speakers would play. It knows no world, and may run on any one thread.
#pragma once

#include <cstdint>
#include <span>
#include <unordered_map>
#include <vector>

#include "engine/audio/audio_output.h"
#include "engine/audio/synthesizer.h"

inline namespace Engine {

class VoiceMixer {
 public:
  // Beyond either cap, the oldest voice that does not loop gives way.
  static constexpr int kMaxVoices = 20;
  static constexpr int kMaxCopiesOfClip = 3;
  // No sample is louder than this.
  static constexpr float kCeiling = 0.95f;

  // Starts the voices that are new, and fades out those that are no longer listed.
  void SetVoices(std::span<const Voice> voices);
  // Overwrites `out` with the next samples.
  void Mix(std::span<StereoSample> out);

  // The voices that sound and are not fading out.
  int voiceCount() const;

 private:
  struct Channel {
    Voice voice;
    Synthesizer* synthesizer;
    StereoSample gain;  // trails the voice's, since a jump would click
    std::uint64_t position = 0;
    bool released = false;
  };

  void Start(const Voice& voice);
  void EnforceCap(int cap, const AudioClip* onlyOf);
  static bool Play(Channel& channel, std::span<StereoSample> out);
  void Limit(std::span<StereoSample> out);

  std::vector<Channel> channels_;  // oldest first
  std::unordered_map<const AudioClip*, Synthesizer> synthesizers_;
  std::uint64_t newestId_ = 0;
  float limiterGain_ = 1;
};

}  // namespace Engine
