// Where the sound goes: the device, or a recording.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/audio/audio_clip.h"

inline namespace Engine {

inline constexpr int kSampleRate = 44100;

// One sample for each ear, from -1 to 1.
struct StereoSample {
  float left = 0;
  float right = 0;
};

// One playing of a clip, as it should sound now. A voice that starts later has a higher id.
struct Voice {
  std::uint64_t id = 0;
  Asset<AudioClip> clip;
  bool loop = false;
  StereoSample gain;
};

class AudioOutput {
 public:
  virtual ~AudioOutput() = default;

  // Once a frame, with every voice that plays, oldest first, and the real seconds that the frame took.
  virtual void Update(std::vector<Voice> voices, float realSeconds) = 0;
};

}  // namespace Engine
