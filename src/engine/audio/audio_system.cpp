/*
 * Once a frame, in the output phase, drops the sources that have ended and hands the output a
 * voice with its gain for each one left. Start appends the source as it raises the id, which keeps
 * the voices in the oldest-first order that the output expects.
 */
#include "engine/audio/audio_system.h"

#include <algorithm>

#include "engine/core/scene_object.h"
#include "engine/core/time.h"

inline namespace Engine {
namespace {

// Up to this far away a sound has its full level. The camera stands well back from the action.
constexpr float kFullLevelDistance = 20;

}  // namespace

void AudioSystem::OnPhase(Phase phase) {
  if (phase != Phase::Output) return;

  // Done even without an output, or ended sources would pile up in the list.
  std::erase_if(playing_, [](const AudioSource* source) { return !source || !source->isPlaying(); });
  if (!output) return;

  std::vector<Voice> voices;
  voices.reserve(playing_.size());
  for (const AudioSource* source : playing_) {
    voices.push_back({source->voiceId_, source->clip, source->loop, GainOf(*source)});
  }
  output->Update(std::move(voices), Time::RealDelta());
}

std::uint64_t AudioSystem::Start(AudioSource& source) {
  // A source played again moves to the back under a new id instead of being listed twice.
  std::erase(playing_, &source);
  playing_.emplace_back(source);
  return ++lastVoiceId_;
}

StereoSample AudioSystem::GainOf(const AudioSource& source) const {
  const float level = Clamp01(source.volume) * (source.outputGroup ? source.outputGroup->Gain() : 1);
  if (source.spatialBlend <= 0 || listeners_.empty()) return {level, level};

  const SceneObject& ears = listeners_.back()->object();
  const Vec3 offset = source.object().position() - ears.position();
  const float pan = glm::dot(Normalized(offset), ears.right());
  // At distance 40 this is 20 / 40 = 0.5. The maximum also keeps the divisor above zero when
  // source and listener share a place.
  const float nearness = kFullLevelDistance / std::max(Length(offset), kFullLevelDistance);
  // A sound straight to the right has a pan of 1, which leaves the left ear 0 and the right ear
  // the full nearness. Straight ahead, both ears get the full nearness.
  return {level * Lerp(1.0f, nearness * Clamp01(1 - pan), source.spatialBlend),
          level * Lerp(1.0f, nearness * Clamp01(1 + pan), source.spatialBlend)};
}

}  // namespace Engine
