/*
 * Renders the shipped sounds and checks how they come out: single clips through a Synthesizer, and
 * the whole mix through a RecordingOutput. Effects and music share the check in ExpectClean, while
 * the last test breaks one recipe to see that the rest still load.
 */
#include "content/audio/sound_setup.h"

#include "engine/audio/recording_output.h"
#include "engine/audio/synthesizer.h"
#include "foundation/assets/buckets.h"
#include "support/world_test.h"

namespace {

class SoundSetupTest : public WorldTest {
 protected:
  static SoundManager& AddManager() { return Content::AddSoundManager(SceneObject::Create("Sounds")); }

  // Plays one round and a little more, as a loop would, and checks the level and the seam.
  static void ExpectClean(const Asset<AudioClip>& clip) {
    SCOPED_TRACE(clip->name());
    Synthesizer synthesizer(clip);
    const std::size_t end = synthesizer.length();
    float peak = 0;
    for (std::size_t i = 0; i < end + kSampleRate; ++i) {
      const float level = std::abs(synthesizer.SampleAt(i));
      // Written as a negation so that a NaN gets into peak as well; a peak that ends as NaN fails
      // both limits below.
      if (!(level <= peak)) peak = level;
    }
    EXPECT_GT(peak, 0.15f);
    EXPECT_LT(peak, VoiceMixer::kCeiling);
    // In a loop, the sample at end opens the next round. A jump there would be heard as a click.
    EXPECT_NEAR(synthesizer.SampleAt(end), synthesizer.SampleAt(end - 1), 0.03f);
  }
};

TEST_F(SoundSetupTest, NoEffectIsSilentClipsOrEndsInAClick) {
  const auto& entries = AddManager().audioBucket->entries;
  EXPECT_FALSE(entries.empty());
  for (const auto& entry : entries) {
    if (!entry.loop) ExpectClean(entry.clip);
  }
}

class MusicTest : public SoundSetupTest, public testing::WithParamInterface<const char*> {};

TEST_P(MusicTest, LoopsWithoutClippingOrAClick) {
  const auto& bucket = *AddManager().audioBucket;
  // Without the loop flag the seam check would prove nothing, so the test stops here.
  ASSERT_TRUE(bucket.AudioClipLoops(GetParam()));
  ExpectClean(bucket.Get(GetParam()));
}

INSTANTIATE_TEST_SUITE_P(Shipped, MusicTest, testing::Values("MenuMusic", "IngameMusic"));

TEST_F(SoundSetupTest, EverySoundAtOnceStaysBelowFullScaleAndObeysTheMasterSwitch) {
  SoundManager& sounds = AddManager();
  RecordingOutput& recording = RecordingOutput::Start();
  sounds.PlayMusic("IngameMusic", nullptr, 0, 1);
  for (const auto& entry : sounds.audioBucket->entries) sounds.PlaySoundFX(entry.name);
  RunSeconds(0.5f);
  EXPECT_THAT(recording.TakePeak(), testing::AllOf(testing::Gt(0.5f), testing::Lt(1)));

  sounds.ToggleMasterAudio(false);
  RunSeconds(0.05f);
  // Throws away what was recorded while the switch took effect, so that the peak below covers only
  // the time after it.
  recording.TakeSamples();
  RunSeconds(0.1f);
  EXPECT_EQ(recording.TakePeak(), 0);
}

TEST_F(SoundSetupTest, AFaultyRecipeCostsOnlyItsOwnSound) {
  // The file must be broken before the manager is added, as that is when the recipes are read.
  WriteDataFile("Sounds/MenuClick.json", "{");
  const auto& bucket = *AddManager().audioBucket;
  EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("MenuClick")));
  EXPECT_FALSE(bucket.ContainsAudioClip("MenuClick"));
  EXPECT_TRUE(bucket.ContainsAudioClip("WallHit01"));
}

}  // namespace
