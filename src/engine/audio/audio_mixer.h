// A tree of volume controls that sound sources play into, each set in decibels through a named parameter.
#pragma once

#include <cmath>
#include <map>
#include <memory>
#include <string>

inline namespace Engine {

// At this level and below a group is silent.
inline constexpr float kSilentDecibels = -80;

inline float ToDecibels(float amplitude) { return 20 * std::log10(amplitude); }
inline float ToAmplitude(float decibels) { return std::pow(10.0f, decibels / 20); }

struct AudioMixerGroup {
  float decibels = 0;
  std::shared_ptr<const AudioMixerGroup> parent;

  // What this group and those above it multiply a sound by.
  float Gain() const {
    return (decibels > kSilentDecibels ? ToAmplitude(decibels) : 0) * (parent ? parent->Gain() : 1);
  }
};

class AudioMixer {
 public:
  using Group = std::shared_ptr<const AudioMixerGroup>;

  // A new group at 0 dB, whose level is exposed as `parameter`.
  Group AddGroup(const std::string& parameter, Group parent = nullptr) {
    return groups_[parameter] =
               std::make_shared<AudioMixerGroup>(AudioMixerGroup{.parent = std::move(parent)});
  }

  // Both throw for a parameter that no group exposes.
  float GetDecibels(const std::string& parameter) const { return groups_.at(parameter)->decibels; }
  void SetDecibels(const std::string& parameter, float decibels) {
    groups_.at(parameter)->decibels = decibels;
  }

 private:
  std::map<std::string, std::shared_ptr<AudioMixerGroup>> groups_;
};

}  // namespace Engine
