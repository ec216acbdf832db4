#include "engine/audio/device_output.h"

#include <memory>
#include <mutex>
#include <optional>
#include <utility>

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/audio/audio_system.h"
#include "engine/audio/voice_mixer.h"

inline namespace Engine {
namespace {

// About 23 ms: short enough for a click to feel immediate, long enough for a busy machine.
constexpr int kBufferSamples = 1024;

// Synthesis and mixing run on the device's own thread, so sound neither holds up a frame nor stutters with
// one. The library's channels are not used: they need whole clips in advance, and their sum clips.
class DeviceOutput final : public AudioOutput {
 public:
  // Takes over the device, which must be open.
  DeviceOutput() { Mix_HookMusic(&Fill, this); }

  ~DeviceOutput() override {
    Mix_HookMusic(nullptr, nullptr);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  void Update(std::vector<Voice> voices, float /*realSeconds*/) override {
    const std::lock_guard lock(mutex_);
    news_ = std::move(voices);
  }

 private:
  static void Fill(void* self, Uint8* stream, int bytes) {
    auto& output = *static_cast<DeviceOutput*>(self);
    if (const auto voices = output.TakeNews()) output.mixer_.SetVoices(*voices);
    output.mixer_.Mix({reinterpret_cast<StereoSample*>(stream), bytes / sizeof(StereoSample)});
  }

  std::optional<std::vector<Voice>> TakeNews() {
    const std::lock_guard lock(mutex_);
    return std::exchange(news_, std::nullopt);
  }

  VoiceMixer mixer_;  // the device's thread only
  std::mutex mutex_;
  std::optional<std::vector<Voice>> news_;
};

}  // namespace

bool OpenAudioDevice() {
  auto& output = WorldState<AudioSystem>().output;
  output.reset();

  if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
    // With no changes allowed, the library converts to whatever the device wants.
    if (Mix_OpenAudioDevice(kSampleRate, AUDIO_F32SYS, 2, kBufferSamples, nullptr, 0) == 0) {
      output = std::make_unique<DeviceOutput>();
      return true;
    }
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
  Log::Info("No audio device, so the game runs silent");
  return false;
}

}  // namespace Engine
