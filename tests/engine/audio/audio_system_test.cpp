/*
 * Plays generated tones through AudioSource components and measures the samples that reach a
 * RecordingOutput, so the checks are on what is heard. Play puts a source on a new object and
 * starts it, and Listen returns the peak of each ear. Sound comes only as the world is stepped, so
 * each test runs some seconds or frames between a change and its check.
 */
#include "engine/audio/audio_system.h"

#include <cstdlib>

#include "engine/audio/device_output.h"
#include "engine/audio/recording_output.h"
#include "support/test_tone.h"
#include "support/world_test.h"

namespace {

class AudioSystemTest : public WorldTest {
 protected:
  static AudioSource& Play(Asset<AudioClip> clip, bool loop = false) {
    auto& source = SceneObject::Create("Sound").Add<AudioSource>();
    source.clip = std::move(clip);
    source.loop = loop;
    source.Play();
    return source;
  }

  // The peak in each ear once any change has settled.
  StereoSample Listen() {
    // The first run and the discarded samples carry the fade of the last change, which would
    // otherwise count in the peak. One call takes 0.1 seconds of world time, which the tests must
    // reckon with.
    RunSeconds(0.05f);
    recording_.TakeSamples();
    RunSeconds(0.05f);
    StereoSample peak;
    for (const StereoSample& sample : recording_.TakeSamples()) {
      peak = {std::max(peak.left, sample.left), std::max(peak.right, sample.right)};
    }
    return peak;
  }

  RecordingOutput& recording_ = RecordingOutput::Start();
};

TEST_F(AudioSystemTest, ASoundLastsItsLengthInRealTimeAndALoopUntilItsObjectGoes) {
  // At scale zero a sound tied to game time would never end.
  Time::SetScale(0);
  const AudioSource& once = Play(TestTone(0.3f));
  EXPECT_NEAR(Listen().left, 0.5f, 0.01f);
  // Listen has used 0.1 seconds, so this reaches 0.35, past the tone's 0.3.
  RunSeconds(0.25f);
  EXPECT_FALSE(once.isPlaying());
  EXPECT_EQ(Listen().left, 0);

  const AudioSource& loop = Play(TestTone(0.3f), true);
  RunSeconds(1);
  EXPECT_NEAR(Listen().left, 0.5f, 0.01f);
  loop.object().Destroy();
  EXPECT_EQ(Listen().left, 0);
}

TEST_F(AudioSystemTest, StoppingDoesNotClick) {
  AudioSource& source = Play(TestTone(1));
  for (int i = 0; i < 10; ++i) {
    RunFrames(7);
    i % 2 == 0 ? source.Stop() : source.Play();
  }

  const std::vector<StereoSample> samples = recording_.TakeSamples();
  // A tone cut off at its peak of 0.5 would jump by far more than 0.04 between neighbouring
  // samples.
  for (std::size_t i = 1; i < samples.size(); ++i) ASSERT_NEAR(samples[i].left, samples[i - 1].left, 0.04f);
}

TEST_F(AudioSystemTest, APositionalSoundComesFromItsSideOfTheListener) {
  SceneObject& ears = SceneObject::Create("Ears");
  auto& listener = ears.Add<AudioListener>();
  AudioSource& source = Play(TestTone(2));
  source.spatialBlend = 0.5f;
  source.object().SetPosition({5, 0, 0});
  EXPECT_NEAR(Listen().left, 0.25f, 0.01f);
  EXPECT_NEAR(Listen().right, 0.5f, 0.01f);

  // Half a turn about the vertical axis swaps the ears, so the right one is now the quieter.
  ears.SetEulerAngles({0, 180, 0});
  EXPECT_NEAR(Listen().right, 0.25f, 0.01f);
  listener.SetEnabled(false);
  EXPECT_NEAR(Listen().right, 0.5f, 0.01f);
}

TEST_F(AudioSystemTest, AFloodOfSoundsIsCappedNeverClipsAndSparesLoops) {
  Play(TestTone(2, 0.25f), true);
  const Asset<AudioClip> shot = TestTone(0.5f, 0.9f);
  for (int i = 0; i < 10; ++i) Play(shot);
  RunFrames();
  EXPECT_EQ(recording_.voiceCount(), 1 + VoiceMixer::kMaxCopiesOfClip);

  // TestTone is called for each source, so these do not count as copies of one clip and the total
  // cap applies.
  for (int i = 0; i < 50; ++i) Play(TestTone(0.5f, 0.9f));
  RunSeconds(0.2f);
  EXPECT_EQ(recording_.voiceCount(), VoiceMixer::kMaxVoices);
  EXPECT_NEAR(recording_.TakePeak(), VoiceMixer::kCeiling, 1e-4f);

  // The shots last half a second and are over by now. Only the loop's 0.25 is left, so the flood
  // did not take its voice.
  RunSeconds(1);
  EXPECT_NEAR(Listen().left, 0.25f, 0.01f);
}

TEST_F(AudioSystemTest, WithoutADeviceTheGameRunsSilent) {
  for (const bool present : {false, true}) {
    setenv("SDL_AUDIODRIVER", present ? "dummy" : "absent", true);
    EXPECT_EQ(OpenAudioDevice(), present);
    const AudioSource& source = Play(TestTone(1));
    RunSeconds(0.5f);
    EXPECT_TRUE(source.isPlaying());
  }
}

}  // namespace
