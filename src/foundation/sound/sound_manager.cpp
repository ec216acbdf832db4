/*
 * Makes an audio source for a sound looked up by name and routes it to the effects or the music
 * group. Start then decides its life: a loop enters soundSources, where it can be found, faded and
 * stopped by name, while a one-shot stays unlisted and destroys itself after playing. Volume is
 * changed in two places, on a single source or on a mixer group; the fades are routines that
 * advance by one step a frame.
 */
#include "foundation/sound/sound_manager.h"

#include <algorithm>
#include <utility>

#include "foundation/assets/buckets.h"

namespace {

// The amplitude of kSilentDecibels; 0 has no level in decibels.
constexpr float kFaintestAmplitude = 0.0001f;
constexpr float kPlacedSpatialBlend = 0.5f;

// A fade that takes no time is complete.
float Progress(float elapsed, float fadeTime) { return fadeTime > 0 ? elapsed / fadeTime : 1; }

// On real time, like the sound itself: game time would cut it short in a fast-forwarded battle.
Routine DestroyWhenPlayed(Ref<AudioSource> source) {
  co_await RealSeconds(source->clip->length());
  source->object().Destroy();
}

}  // namespace

void SoundManager::PlaySoundFX(std::string_view clipName, const SceneObject* spawnTransfrom, float volume) {
  AudioSource* source = MakeSource(clipName, SoundFXMixerGroup);
  if (!source) return;

  source->volume = volume;
  source->object().name = clipName;
  if (spawnTransfrom) {
    source->spatialBlend = kPlacedSpatialBlend;
    source->object().SetPosition(spawnTransfrom->position());
  }
  Start(*source, clipName);
}

void SoundManager::PlayMusic(std::string_view clipName, const SceneObject* spawnTransfrom,
                             float fadeInDuration, float targetVolume) {
  AudioSource* source = MakeSource(clipName, MusicMixerGroup);
  if (!source) return;

  if (spawnTransfrom) source->object().SetPosition(spawnTransfrom->position());
  Start(*source, clipName);
  if (fadeInDuration > 0 && targetVolume > 0) {
    // The fade starts from the level that the mixer has now, so this makes it rise from silence.
    // The level belongs to the group: music that is already playing there drops and rises with it.
    MainMixer->SetDecibels(kMusicVolume, kSilentDecibels);
    FadeMusic(clipName, fadeInDuration, targetVolume, false);
  }
}

void SoundManager::FadeMusic(std::string_view clipName, float fadeTime, float targetVolume,
                             bool deleteAfter) {
  // The routine outlives this call, so it gets its own copy of the name.
  StartRoutine(MusicFade(std::string(clipName), fadeTime, targetVolume, deleteAfter));
}

void SoundManager::FadeSingleSound(std::string_view clipName, float endVolume, float fadeTime,
                                   bool deleteAfter) {
  if (const Ref<AudioSource> found = GetSource(clipName)) {
    StartRoutine(SingleSoundFade(found, endVolume, fadeTime, deleteAfter));
  }
}

Ref<AudioSource> SoundManager::GetSource(std::string_view clipName) {
  Ref<AudioSource> found = FindSource(clipName);
  if (!found) Log::Warning("SOUND {} WAS NOT FOUND IN SOURCE LIST", clipName);
  return found;
}

void SoundManager::StopSound(std::string_view clipName) {
  if (const Ref<AudioSource> found = FindSource(clipName)) Remove(found);
}

void SoundManager::ToggleMasterAudio(bool enabled) {
  MainMixer->SetDecibels(kMasterVolume, enabled ? 0 : kSilentDecibels);
}

void SoundManager::ToggleSFXAudio(bool enabled) {
  sfxVolumeEnabled = enabled;
  MainMixer->SetDecibels(kSfxVolume, enabled ? 0 : kSilentDecibels);
}

void SoundManager::ToggleMusicAudio(bool enabled) {
  musicVolumeEnabled = enabled;
  MainMixer->SetDecibels(kMusicVolume, enabled ? currentMusicVolume : kSilentDecibels);
}

AudioSource* SoundManager::MakeSource(std::string_view clipName, AudioMixer::Group group) {
  Asset<AudioClip> clip = audioBucket->Get(clipName);
  if (!clip) {
    Log::Warning("NO SOUND IN AUDIO BUCKET NAMED {} WAS NOT FOUND", clipName);
    return nullptr;
  }

  AudioSource& source = soundObject->Instantiate<AudioSource>();
  source.clip = std::move(clip);
  source.loop = audioBucket->AudioClipLoops(clipName);
  source.outputGroup = std::move(group);
  return &source;
}

void SoundManager::Start(AudioSource& source, std::string_view clipName) {
  source.Play();
  if (source.loop) {
    soundSources.push_back({source, std::string(clipName)});
  } else {
    source.StartRoutine(DestroyWhenPlayed(source));
  }
}

Ref<AudioSource> SoundManager::FindSource(std::string_view clipName) {
  // A source goes with its scene, and its entry must not hide a later one of the same name.
  std::erase_if(soundSources, [](const SoundSource& entry) { return !entry.audioSource; });
  const auto found = std::ranges::find(soundSources, clipName, &SoundSource::name);
  return found != soundSources.end() ? found->audioSource : Ref<AudioSource>();
}

// The source must not be null. It comes by value, so erasing the entry cannot take away the
// reference being compared.
void SoundManager::Remove(Ref<AudioSource> source) {
  source->Stop();
  source->object().Destroy();
  std::erase_if(soundSources, [&](const SoundSource& entry) { return entry.audioSource == source; });
}

Routine SoundManager::MusicFade(std::string clipName, float fadeTime, float targetVolume, bool deleteAfter) {
  // With the music off there is no ramp and currentMusicVolume stays as it is, but the loop is
  // still removed when asked.
  if (musicVolumeEnabled) {
    const float start = ToAmplitude(MainMixer->GetDecibels(kMusicVolume));
    const float target = std::clamp(targetVolume, kFaintestAmplitude, 1.0f);
    float elapsed = 0;
    // The time is added before it is used, so the last step reaches or passes the end and is held
    // at the target. With a fadeTime of 1 and frames of 0.4 the steps are 0.4, 0.8 and 1. The body
    // runs once even for a fadeTime of 0 and then sets the target directly.
    do {
      elapsed += Time::Delta();
      // The ramp is even in amplitude, not in decibels: halfway from silence to full is about 0.5,
      // or -6 dB.
      currentMusicVolume = ToDecibels(std::lerp(start, target, Clamp01(Progress(elapsed, fadeTime))));
      // Music that is switched off on the way stays off; the ramp goes on, for when it is switched on again.
      if (musicVolumeEnabled) MainMixer->SetDecibels(kMusicVolume, currentMusicVolume);
      co_await NextFrame();
    } while (elapsed < fadeTime);
  }

  if (!deleteAfter) co_return;
  // Looked up only now, since the loop may have been stopped during the fade.
  if (const Ref<AudioSource> found = GetSource(clipName)) Remove(found);
}

Routine SoundManager::SingleSoundFade(Ref<AudioSource> source, float endVolume, float fadeTime,
                                      bool deleteAfter) {
  const float start = source->volume;
  float passed = 0;
  do {
    source->volume = Lerp(start, endVolume, Progress(passed, fadeTime));
    passed += Time::Delta();
    co_await NextFrame();
    // The source may be gone after the wait, through StopSound for one, so this check comes before
    // the next use.
    if (!source) co_return;
  } while (passed <= fadeTime);

  if (deleteAfter) Remove(source);
}
