// An audio output that keeps what would have been heard, in step with the world's clock: for tests and tools.
#pragma once

#include <vector>

#include "engine/audio/voice_mixer.h"

inline namespace Engine {

class RecordingOutput final : public AudioOutput {
 public:
  // Makes a new recording the current world's output. It lasts until the world ends or gets another output.
  static RecordingOutput& Start();

  // The samples mixed since they were last taken.
  std::vector<StereoSample> TakeSamples();
  // The loudest of those samples, in either ear.
  float TakePeak();
  int voiceCount() const { return mixer_.voiceCount(); }

  void Update(std::vector<Voice> voices, float realSeconds) override;

 private:
  VoiceMixer mixer_;
  std::vector<StereoSample> samples_;
  double samplesOwed_ = 0;
};

}  // namespace Engine
