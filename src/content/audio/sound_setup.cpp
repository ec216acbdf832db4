/*
 * Turns a folder of JSON recipes into a bucket of audio clips, and sets up a sound manager that
 * plays them through a mixer. Failures are logged and passed over, so a bad file or folder costs
 * sounds and does not stop the setup.
 */
#include "content/audio/sound_setup.h"

#include <exception>
#include <filesystem>
#include <memory>
#include <set>
#include <system_error>

#include "engine/storage/files.h"
#include "foundation/assets/buckets.h"

namespace Content {
namespace {

using Ostrel::Utils::AudioBucket;

// The set sorts the paths, so the bucket's order does not depend on the order in which the file
// system lists them.
std::set<std::filesystem::path> RecipeFiles() {
  std::set<std::filesystem::path> files;
  std::error_code error;
  // A folder that cannot be opened gives an empty range and sets `error`, so the result is an
  // empty set.
  for (const auto& entry : std::filesystem::directory_iterator(PackagedData::PathOf("Sounds"), error)) {
    if (entry.path().extension() == ".json") files.insert(entry.path());
  }
  if (error) Log::Error("The sounds cannot be read: {}", error.message());
  return files;
}

AudioBucket LoadSounds() {
  AudioBucket bucket;
  for (const std::filesystem::path& file : RecipeFiles()) {
    const std::string name = file.stem().string();
    // The try block is inside the loop, so a faulty recipe loses its own sound and the rest still
    // load.
    try {
      const auto clip = MakeAsset(AudioClip(name, SoundRecipe::Parse(ReadFile(file).value_or(""))));
      bucket.entries.push_back({name, clip, clip->recipe().loop});
    } catch (const std::exception& fault) {
      Log::Error("The recipe of the sound {} is faulty: {}", name, fault.what());
    }
  }
  return bucket;
}

}  // namespace

SoundManager& AddSoundManager(SceneObject& object) {
  auto& manager = object.Add<SoundManager>();
  manager.soundObject = MakeTemplate("Sound", [](SceneObject& root) { root.Add<AudioSource>(); });
  manager.audioBucket = Resources::Cached("Buckets/AudioBucket", LoadSounds);

  manager.MainMixer = std::make_shared<AudioMixer>();
  // Master comes first because the other two groups are made as its children.
  const AudioMixer::Group master = manager.MainMixer->AddGroup(SoundManager::kMasterVolume);
  manager.MusicMixerGroup = manager.MainMixer->AddGroup(SoundManager::kMusicVolume, master);
  manager.SoundFXMixerGroup = manager.MainMixer->AddGroup(SoundManager::kSfxVolume, master);
  return manager;
}

}  // namespace Content
