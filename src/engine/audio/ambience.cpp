#include "engine/audio/ambience.h"

#include "engine/audio/audio_output.h"

inline namespace Engine {
namespace {

// In samples. They are primes, so that no two reflections keep falling together.
constexpr std::size_t kWallDelays[] = {1427, 1637, 1867, 2113};
constexpr std::size_t kDiffuserDelays[] = {211, 499};
constexpr float kWallFeedback = 0.8f;
constexpr float kDiffusion = 0.6f;
constexpr float kBrightness = 0.45f;
// Keeps a dying reflection out of the denormal numbers, which are very slow to compute with.
constexpr float kFloor = 1e-18f;

}  // namespace

Ambience::Ambience(const SoundRecipe& recipe)
    : echoLevel_(recipe.echo),
      reverbLevel_(recipe.reverb / std::size(kWallDelays)),
      echo_(static_cast<std::size_t>(recipe.echoDelay * kSampleRate) + 1),
      walls_(std::begin(kWallDelays), std::end(kWallDelays)),
      diffusers_(std::begin(kDiffuserDelays), std::end(kDiffuserDelays)) {}

float Ambience::Process(float sample) {
  if (echoLevel_ > 0) sample += echoLevel_ * echo_.Reflect(sample, echoLevel_);
  if (reverbLevel_ == 0) return sample;

  float room = 0;
  for (Loop& wall : walls_) room += wall.Reflect(sample, kWallFeedback);
  for (Loop& diffuser : diffusers_) room = diffuser.Diffuse(room);
  return sample + reverbLevel_ * room;
}

float Ambience::Loop::Reflect(float sample, float feedback) {
  dulled_ += (line_[next_] - dulled_) * kBrightness;
  Push(sample + dulled_ * feedback);
  return dulled_;
}

float Ambience::Loop::Diffuse(float sample) {
  const float delayed = line_[next_];
  const float fed = sample + delayed * kDiffusion;
  Push(fed);
  return delayed - fed * kDiffusion;
}

void Ambience::Loop::Push(float sample) {
  line_[next_] = sample + kFloor;
  if (++next_ == line_.size()) next_ = 0;
}

}  // namespace Engine
