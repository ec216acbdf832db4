/*
 * Keeps one channel for each voice that plays or fades. SetVoices matches channels to the listed
 * voices by id and only sets targets; Mix then moves the gains, adds up the samples and drops
 * channels that are done. The limiter runs last, on the finished sum.
 */
#include "engine/audio/voice_mixer.h"

#include <algorithm>
#include <cmath>

inline namespace Engine {
namespace {

// How far a gain may move in one sample.
constexpr float kGainStep = 1 / (0.03f * kSampleRate);
constexpr float kLimiterRecovery = 1 / (0.4f * kSampleRate);

// Lands exactly on the target once it is within a step, so a fade to silence really reaches 0,
// which Play tests for.
void Approach(float& gain, float target) { gain = std::clamp(target, gain - kGainStep, gain + kGainStep); }

}  // namespace

void VoiceMixer::SetVoices(std::span<const Voice> voices) {
  for (Channel& channel : channels_) {
    const auto listed = std::ranges::find(voices, channel.voice.id, &Voice::id);
    if (listed == voices.end()) {
      channel.released = true;
    } else {
      channel.voice.gain = listed->gain;
      channel.voice.loop = listed->loop;
    }
  }

  for (const Voice& voice : voices) {
    // Ids have to grow from one new voice to the next. A voice that has played out may stay listed
    // without starting again, because its id is no longer above the newest.
    if (voice.id > newestId_) Start(voice);
  }
  // A voice that gave way before it was heard needs no fade.
  std::erase_if(channels_, [](const Channel& channel) { return channel.released && channel.position == 0; });
}

void VoiceMixer::Mix(std::span<StereoSample> out) {
  std::ranges::fill(out, StereoSample());
  for (auto channel = channels_.begin(); channel != channels_.end();) {
    channel = Play(*channel, out) ? channel + 1 : channels_.erase(channel);
  }
  Limit(out);
}

int VoiceMixer::voiceCount() const {
  return static_cast<int>(std::ranges::count(channels_, false, &Channel::released));
}

void VoiceMixer::Start(const Voice& voice) {
  newestId_ = voice.id;
  // Copies of a clip share one synthesizer and its stored samples. The channel may keep the
  // pointer, since a rehash of the map does not move its elements.
  Synthesizer& synthesizer = synthesizers_.try_emplace(voice.clip.get(), voice.clip).first->second;
  channels_.push_back({.voice = voice, .synthesizer = &synthesizer, .gain = voice.gain});
  EnforceCap(kMaxCopiesOfClip, voice.clip.get());
  EnforceCap(kMaxVoices, nullptr);
}

void VoiceMixer::EnforceCap(int cap, const AudioClip* onlyOf) {
  const auto counts = [&](const Channel& c) {
    return !c.released && (!onlyOf || c.voice.clip.get() == onlyOf);
  };
  if (std::ranges::count_if(channels_, counts) <= cap) return;

  // When all that count are loops, the channel just added at the back gives way, still unheard.
  const auto oldest =
      std::ranges::find_if(channels_, [&](const Channel& c) { return counts(c) && !c.voice.loop; });
  (oldest != channels_.end() ? *oldest : channels_.back()).released = true;
}

// False once the channel has nothing more to play.
bool VoiceMixer::Play(Channel& channel, std::span<StereoSample> out) {
  const StereoSample target = channel.released ? StereoSample() : channel.voice.gain;
  for (StereoSample& mixed : out) {
    if (!channel.voice.loop && channel.position >= channel.synthesizer->length()) return false;

    Approach(channel.gain.left, target.left);
    Approach(channel.gain.right, target.right);
    const float sample = channel.synthesizer->SampleAt(channel.position++);
    mixed.left += sample * channel.gain.left;
    mixed.right += sample * channel.gain.right;
  }
  return !channel.released || channel.gain.left > 0 || channel.gain.right > 0;
}

// Ducks at once and comes back slowly, so a loud moment makes everything quieter instead of distorting.
void VoiceMixer::Limit(std::span<StereoSample> out) {
  for (StereoSample& mixed : out) {
    // Including the ceiling keeps the ratio at 1 or less, so silence neither divides by zero nor
    // gets amplified. A peak of 1.9 halves the gain at once; climbing back to 1 then takes 0.2
    // seconds.
    const float peak = std::max({std::abs(mixed.left), std::abs(mixed.right), kCeiling});
    limiterGain_ = std::min(limiterGain_ + kLimiterRecovery, kCeiling / peak);
    mixed.left *= limiterGain_;
    mixed.right *= limiterGain_;
  }
}

}  // namespace Engine
