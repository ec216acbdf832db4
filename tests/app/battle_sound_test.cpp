// What a player hears through the intro battle, with the music and the effects recorded apart.
#include <algorithm>
#include <cmath>
#include <memory>
#include <span>

#include "app/game_test.h"
#include "battle/hud/hud_controller.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/voice_mixer.h"

namespace {

// Mixes the loops and the effects apart, each at a quarter of its level so that neither mixer's limiter
// ever acts: four times their sum is what the game's mix would be before its limiter.
class SplitRecording final : public AudioOutput {
 public:
  static constexpr float kHeadroom = 4;

  void Update(std::vector<Voice> voices, float realSeconds) override {
    samplesOwed_ += static_cast<double>(realSeconds) * kSampleRate;
    const auto count = static_cast<std::size_t>(samplesOwed_);
    samplesOwed_ -= static_cast<double>(count);

    std::vector<Voice> loops, effects;
    for (Voice& voice : voices) {
      voice.gain = {voice.gain.left / kHeadroom, voice.gain.right / kHeadroom};
      (voice.loop ? loops : effects).push_back(std::move(voice));
    }
    Mix(musicMixer_, loops, music, count);
    Mix(effectsMixer_, effects, this->effects, count);
  }

  std::vector<StereoSample> music, effects;

 private:
  static void Mix(VoiceMixer& mixer, std::span<const Voice> voices, std::vector<StereoSample>& out,
                  std::size_t count) {
    out.resize(out.size() + count);
    mixer.SetVoices(voices);
    mixer.Mix(std::span(out).last(count));
  }

  VoiceMixer musicMixer_, effectsMixer_;
  double samplesOwed_ = 0;
};

float RootMeanSquare(std::span<const StereoSample> samples) {
  double sum = 0;
  for (const StereoSample& sample : samples) sum += sample.left * sample.left + sample.right * sample.right;
  return static_cast<float>(std::sqrt(sum / (2.0 * static_cast<double>(samples.size()))));
}

class BattleSoundTest : public GameTest {
 protected:
  // Boots a new player into the intro battle and plays it to its result, taking the first card of each deal.
  SplitRecording& RecordTheIntroBattle() {
    Launch();
    auto output = std::make_unique<SplitRecording>();
    SplitRecording& recording = *output;
    WorldState<AudioSystem>().output = std::move(output);

    EXPECT_TRUE(driver.WaitFor([] { return HUDController::instance() != nullptr; }, 10));
    const HUDController& hud = *HUDController::instance();
    const auto shown = [](const auto& screen) { return screen->object().activeInScene(); };
    for (int second = 0; second < 300 && !shown(hud.battleResultScreen); ++second) {
      if (shown(hud.upgradeWeaponsPopup)) driver.Tap(hud.upgradeCards.front()->object());
      driver.Wait(1);
    }
    EXPECT_TRUE(shown(hud.battleResultScreen));
    return recording;
  }
};

TEST_F(BattleSoundTest, TheIntroBattleNeverClipsAndItsMusicStaysUnderTheEffects) {
  const SplitRecording& recording = RecordTheIntroBattle();
  const std::size_t length = std::min(recording.music.size(), recording.effects.size());
  ASSERT_GT(length, 30u * kSampleRate);

  float peak = 0;
  for (std::size_t i = 0; i < length; ++i) {
    const StereoSample& music = recording.music[i];
    const StereoSample& effects = recording.effects[i];
    peak = std::max({peak, std::abs(music.left + effects.left), std::abs(music.right + effects.right)});
  }
  EXPECT_LT(peak * SplitRecording::kHeadroom, VoiceMixer::kCeiling);

  // In each quarter of a second in which the effects are heard, the music's level against theirs.
  constexpr std::size_t kWindow = kSampleRate / 4;
  constexpr float kAudible = 0.01f / SplitRecording::kHeadroom;
  std::vector<float> musicOverEffects;
  for (std::size_t start = 0; start + kWindow <= length; start += kWindow) {
    const float music = RootMeanSquare(std::span(recording.music).subspan(start, kWindow));
    const float effects = RootMeanSquare(std::span(recording.effects).subspan(start, kWindow));
    if (effects > kAudible) musicOverEffects.push_back(20 * std::log10(std::max(music, 1e-6f) / effects));
  }
  ASSERT_GT(musicOverEffects.size(), 40u);
  std::ranges::nth_element(musicOverEffects, musicOverEffects.begin() + musicOverEffects.size() / 2);
  EXPECT_LT(musicOverEffects[musicOverEffects.size() / 2], -6) << "decibels, the median";
  EXPECT_GT(RootMeanSquare(recording.music), 0.005f / SplitRecording::kHeadroom);

  // The first run hides the menus before their music has ever started.
  EXPECT_THAT(TakeWarnings(), testing::IsEmpty());
}

}  // namespace
