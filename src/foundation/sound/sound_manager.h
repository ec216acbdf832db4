// Plays sound effects and music by name, and switches and fades the mixer's groups.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_source.h"
#include "engine/core.h"

namespace Ostrel::Utils {
struct AudioBucket;
}

class SoundManager final : public Component {
 public:
  // The parameters that MainMixer must expose.
  static constexpr const char* kMasterVolume = "masterVolume";
  static constexpr const char* kMusicVolume = "musicVolume";
  static constexpr const char* kSfxVolume = "sfxVolume";

  // A looping sound that has been started and not yet stopped.
  struct SoundSource {
    Ref<AudioSource> audioSource;
    std::string name;
  };

  // The one created last.
  static SoundManager* Instance() { return InstanceOf<SoundManager>(); }

  // With a `spawnTransfrom` the sound is half positional and comes from where that object is now.
  void PlaySoundFX(std::string_view clipName, const SceneObject* spawnTransfrom = nullptr, float volume = 1);
  // Fades the music group in from silence when both the duration and the volume are above 0.
  void PlayMusic(std::string_view clipName, const SceneObject* spawnTransfrom, float fadeInDuration,
                 float targetVolume);
  // Fades the whole music group, on game time; `clipName` is the loop that `deleteAfter` removes.
  void FadeMusic(std::string_view clipName, float fadeTime, float targetVolume, bool deleteAfter);
  void FadeSingleSound(std::string_view clipName, float endVolume, float fadeTime, bool deleteAfter);

  // The oldest loop of exactly that name; none, with a warning, when there is none.
  Ref<AudioSource> GetSource(std::string_view clipName);
  // Whether a loop of exactly that name plays; unlike GetSource, silent when none does.
  bool HasSource(std::string_view clipName) { return FindSource(clipName) != nullptr; }
  // Ends the oldest loop of exactly that name, if there is one.
  void StopSound(std::string_view clipName);

  void ToggleMasterAudio(bool enabled);
  void ToggleSFXAudio(bool enabled);
  void ToggleMusicAudio(bool enabled);

  // Has an AudioSource on its root, and is instantiated for every sound.
  Asset<ObjectTemplate> soundObject;
  Asset<Ostrel::Utils::AudioBucket> audioBucket;
  std::shared_ptr<AudioMixer> MainMixer;
  AudioMixer::Group MusicMixerGroup;
  AudioMixer::Group SoundFXMixerGroup;

  bool musicVolumeEnabled = true;
  bool sfxVolumeEnabled = true;
  // In decibels: where the last fade left the music, and what switching it on restores.
  float currentMusicVolume = 0;
  std::vector<SoundSource> soundSources;

 protected:
  void OnCreate() override { InstanceOf<SoundManager>() = this; }

 private:
  AudioSource* MakeSource(std::string_view clipName, AudioMixer::Group group);
  void Start(AudioSource& source, std::string_view clipName);
  Ref<AudioSource> FindSource(std::string_view clipName);
  void Remove(Ref<AudioSource> source);

  Routine MusicFade(std::string clipName, float fadeTime, float targetVolume, bool deleteAfter);
  Routine SingleSoundFade(Ref<AudioSource> source, float endVolume, float fadeTime, bool deleteAfter);
};

// SoundManager::PlaySoundFX for callers that may run where no manager is: they are silent there.
inline void PlaySoundFX(std::string_view clipName, const SceneObject* spawnTransfrom = nullptr,
                        float volume = 1) {
  if (SoundManager* manager = SoundManager::Instance())
    manager->PlaySoundFX(clipName, spawnTransfrom, volume);
}
