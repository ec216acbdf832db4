/*
 * Mixes the voices into a growing list of samples during the world's update, with no device or
 * thread of its own. The frame's seconds decide how many samples are made, and taking them empties
 * the list.
 */
#include "engine/audio/recording_output.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>

#include "engine/audio/audio_system.h"

inline namespace Engine {

RecordingOutput& RecordingOutput::Start() {
  auto& output = WorldState<AudioSystem>().output;
  output = std::make_unique<RecordingOutput>();
  return static_cast<RecordingOutput&>(*output);
}

std::vector<StereoSample> RecordingOutput::TakeSamples() { return std::exchange(samples_, {}); }

float RecordingOutput::TakePeak() {
  float peak = 0;
  // Finding the peak also takes the samples, so a following call covers only what was mixed since.
  // With none it is 0.
  for (const StereoSample& sample : TakeSamples()) {
    peak = std::max({peak, std::abs(sample.left), std::abs(sample.right)});
  }
  return peak;
}

void RecordingOutput::Update(std::vector<Voice> voices, float realSeconds) {
  samplesOwed_ += static_cast<double>(realSeconds) * kSampleRate;
  const auto count = static_cast<std::size_t>(samplesOwed_);
  // The fraction is carried over, or the recording would fall behind the clock: a frame of 1/64 s
  // owes 689.0625 samples, so sixteen such frames yield one more than 16 * 689.
  samplesOwed_ -= static_cast<double>(count);

  samples_.resize(samples_.size() + count);
  mixer_.SetVoices(voices);
  mixer_.Mix(std::span(samples_).last(count));
}

}  // namespace Engine
