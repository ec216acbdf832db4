/*
 * Plays sounds through a sound manager into a recording output and judges them mostly by the
 * loudness that comes out. The fixture offers a one-second "Shot" and a 20-second "Hum" of known
 * level, and a mixer whose music and effects groups both feed a master group. LevelAfter moves the
 * world on and returns the peak relative to the tone, so 1 means full volume and sources playing
 * together add up. Where loudness says too little, the tests look at warnings, mixer decibels and
 * the sources left in the scene.
 */
#include "foundation/sound/sound_manager.h"

#include <set>

#include "engine/audio/recording_output.h"
#include "foundation/assets/buckets.h"
#include "foundation/sound/play_sfx_via_animation.h"
#include "foundation/sound/weapon_sound_controller.h"
#include "support/test_tone.h"
#include "support/world_test.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class SoundManagerTest : public WorldTest {
 protected:
  // Half of full scale leaves headroom: the loudest mix below, 1.5 times the tone, still peaks at
  // 0.75.
  static constexpr float kToneLevel = 0.5f;

  SoundManagerTest() {
    sounds_.soundObject = MakeTemplate("Sound", [](SceneObject& root) { root.Add<AudioSource>(); });
    sounds_.audioBucket = MakeAsset(Ostrel::Utils::AudioBucket{
        {{"Shot", TestTone(1, kToneLevel), false}, {"Hum", TestTone(20, kToneLevel), true}}});
    sounds_.MainMixer = std::make_shared<AudioMixer>();
    const auto master = sounds_.MainMixer->AddGroup("masterVolume");
    sounds_.MusicMixerGroup = sounds_.MainMixer->AddGroup("musicVolume", master);
    sounds_.SoundFXMixerGroup = sounds_.MainMixer->AddGroup("sfxVolume", master);
  }

  // The output's level after that long, relative to the tone's own.
  float LevelAfter(float seconds) {
    // Stops one frame short, throws away what was recorded so far and measures the last frame
    // alone, so the call takes just the given time and earlier peaks don't count.
    RunSeconds(seconds - kFrame);
    recording_.TakeSamples();
    RunFrames();
    return recording_.TakePeak() / kToneLevel;
  }

  float MusicDecibels() const { return sounds_.MainMixer->GetDecibels("musicVolume"); }
  static std::vector<AudioSource*> Sources() { return Scenes::FindAll<AudioSource>(); }

  // Made by a member initializer, so it exists before the constructor body fills in its fields.
  SoundManager& sounds_ = SceneObject::Create("Sounds").Add<SoundManager>();
  RecordingOutput& recording_ = RecordingOutput::Start();
};

TEST_F(SoundManagerTest, AnEffectPlaysToItsEndAtAnyGameSpeedAndCleansUp) {
  for (const float scale : {0.0f, 1.0f, 3.0f}) {
    Time::SetScale(scale);
    // The bucket holds "Shot", so this lookup ignores case.
    sounds_.PlaySoundFX("shot", nullptr, 0.6f);
    EXPECT_NEAR(LevelAfter(0.9f), 0.6f, 0.01f) << scale;
    // By now 1.1 s have passed in real time, more than the tone's one second, and that must hold
    // even at a game speed of zero.
    EXPECT_EQ(LevelAfter(0.2f), 0);
    EXPECT_THAT(Sources(), IsEmpty());
  }
}

TEST_F(SoundManagerTest, UnknownNamesOnlyWarn) {
  sounds_.PlaySoundFX("Bang");
  sounds_.PlayMusic("Waltz", nullptr, 1, 1);
  sounds_.FadeSingleSound("Hum", 0, 1, true);
  sounds_.StopSound("Hum");
  // Four calls give three warnings: StopSound is silent about a name that isn't playing, and the
  // last warning comes from the fade.
  EXPECT_THAT(TakeWarnings(), ElementsAre("NO SOUND IN AUDIO BUCKET NAMED Bang WAS NOT FOUND",
                                          "NO SOUND IN AUDIO BUCKET NAMED Waltz WAS NOT FOUND",
                                          "SOUND Hum WAS NOT FOUND IN SOURCE LIST"));
  EXPECT_THAT(Sources(), IsEmpty());
  EXPECT_EQ(MusicDecibels(), 0);
}

TEST_F(SoundManagerTest, LoopsAreStoppedOldestFirstByTheirExactName) {
  for (const float volume : {0.1f, 0.2f, 0.4f}) sounds_.PlaySoundFX("Hum", nullptr, volume);
  sounds_.StopSound("hum");
  // All three still sound, 0.1 + 0.2 + 0.4, because stopping compares the exact name, unlike the
  // lookup in the bucket.
  EXPECT_NEAR(LevelAfter(0.1f), 0.7f, 0.01f);
  EXPECT_TRUE(sounds_.HasSource("Hum"));
  EXPECT_FALSE(sounds_.HasSource("hum"));

  // Destroys the oldest source, 0.1, behind the manager's back. The next stop must pass over the
  // dead entry and end the 0.2 one, leaving 0.4.
  sounds_.GetSource("Hum")->object().DestroyImmediate();
  sounds_.StopSound("Hum");
  EXPECT_NEAR(LevelAfter(0.1f), 0.4f, 0.01f);
  EXPECT_EQ(Sources().size(), 1u);
  sounds_.StopSound("Hum");
  EXPECT_FALSE(sounds_.HasSource("Hum"));
  EXPECT_THAT(TakeWarnings(), IsEmpty());
}

TEST_F(SoundManagerTest, MusicFadesReachTheOutputAndWaitForAPausedGame) {
  sounds_.PlayMusic("Hum", &sounds_.object(), 3, 0.4f);
  // Halfway through a fade of 3 s towards 0.4.
  EXPECT_NEAR(LevelAfter(1.5f), 0.2f, 0.01f);
  Time::SetScale(0);
  // The sound goes on while the game is paused, but the fade stands still and needs its remaining
  // 1.5 s afterwards.
  EXPECT_NEAR(LevelAfter(1), 0.2f, 0.01f);
  Time::SetScale(1);
  EXPECT_NEAR(LevelAfter(2), 0.4f, 0.001f);

  sounds_.FadeMusic("Hum", 0.5f, 0, true);
  EXPECT_NEAR(LevelAfter(0.25f), 0.2f, 0.02f);
  EXPECT_EQ(LevelAfter(0.35f), 0);
  // Zero volume has no finite value in decibels, so silence is represented by -80.
  EXPECT_FLOAT_EQ(MusicDecibels(), -80);
  EXPECT_THAT(Sources(), IsEmpty());
  EXPECT_THAT(sounds_.soundSources, IsEmpty());
}

TEST_F(SoundManagerTest, AFadeThatTakesNoTimeJumpsToItsTarget) {
  sounds_.PlayMusic("Hum", nullptr, 0, 0.4f);
  EXPECT_NEAR(LevelAfter(0.1f), 1, 0.01f);
  sounds_.FadeMusic("Hum", 0, 0.5f, false);
  // The arguments differ in order: FadeMusic takes the time before the target, FadeSingleSound the
  // target before the time. One acts on the group and the other on the source, so 0.5 * 0.5 gives
  // 0.25.
  sounds_.FadeSingleSound("Hum", 0.5f, 0, false);
  EXPECT_NEAR(LevelAfter(0.1f), 0.25f, 0.01f);
  sounds_.FadeMusic("Hum", 0, 3, false);
  // A target of 3 is clamped to full volume, which is 0 dB.
  EXPECT_EQ(MusicDecibels(), 0);
}

TEST_F(SoundManagerTest, MusicThatIsSwitchedOffStaysOffThroughFades) {
  sounds_.PlayMusic("Hum", nullptr, 1, 0.4f);
  RunSeconds(0.5f);
  sounds_.ToggleMusicAudio(false);
  EXPECT_EQ(LevelAfter(1), 0);

  sounds_.FadeMusic("Hum", 5, 0, true);
  // While music is off nobody can hear a fade, so the stop happens at once instead of after 5 s.
  EXPECT_THAT(sounds_.soundSources, IsEmpty());
  sounds_.PlayMusic("Hum", nullptr, 0.1f, 1);
  EXPECT_EQ(LevelAfter(0.2f), 0);
  sounds_.ToggleMusicAudio(true);
  // Back comes 0.4, the target of the first fade, though that fade was only half done at the
  // switch. The target of 1 given while music was off has no effect.
  EXPECT_NEAR(LevelAfter(0.1f), 0.4f, 0.01f);
}

TEST_F(SoundManagerTest, EachSwitchSilencesItsOwnGroup) {
  sounds_.PlayMusic("Hum", nullptr, 0, 0);
  sounds_.PlaySoundFX("Shot", nullptr, 0.5f);
  sounds_.ToggleSFXAudio(false);
  EXPECT_NEAR(LevelAfter(0.1f), 1, 0.01f);
  sounds_.ToggleSFXAudio(true);
  sounds_.ToggleMasterAudio(false);
  EXPECT_EQ(LevelAfter(0.1f), 0);
  sounds_.ToggleMasterAudio(true);
  // The shot kept running while muted: 0.3 s of its one second have passed, so it adds its 0.5
  // again.
  EXPECT_NEAR(LevelAfter(0.1f), 1.5f, 0.01f);
}

TEST_F(SoundManagerTest, ASingleSoundFadesAloneAndMayBeStoppedOnTheWay) {
  sounds_.PlaySoundFX("Hum", nullptr, 0.8f);
  sounds_.PlaySoundFX("Hum", nullptr, 0.1f);
  sounds_.FadeSingleSound("Hum", 0, 1, true);
  // The older source is halfway from 0.8 to 0, and the untouched one adds 0.1.
  EXPECT_NEAR(LevelAfter(0.5f), 0.5f, 0.02f);
  EXPECT_NEAR(LevelAfter(0.7f), 0.1f, 0.01f);
  EXPECT_EQ(sounds_.soundSources.size(), 1u);

  sounds_.FadeSingleSound("Hum", 1, 1, true);
  sounds_.StopSound("Hum");
  // Waits beyond the end of the fade, so a fade that outlives its stopped source would show up.
  EXPECT_EQ(LevelAfter(1.5f), 0);
}

TEST_F(SoundManagerTest, WeaponsSoundFromWhereTheyAreAndAnimationsFromNowhere) {
  SceneObject& weapon = SceneObject::Create("Weapon");
  weapon.SetPosition({1, 2, 3});
  // Switched off first because adding the component to an active object would enable it before its
  // clip name is set.
  weapon.SetActive(false);
  weapon.Add<WeaponSoundController>().PlayClipOnEnable = "Shot";
  weapon.SetActive(true);
  weapon.Add<PlaySFXViaAnimation>().PlaySFX("Shot");

  ASSERT_EQ(Sources().size(), 2u);
  EXPECT_THAT(Sources()[0]->object().position(), IsNear(Vec3(1, 2, 3)));
  EXPECT_EQ(Sources()[0]->spatialBlend, 0.5f);
  EXPECT_EQ(Sources()[1]->spatialBlend, 0);
}

TEST_F(SoundManagerTest, ARandomSoundIsAnyPieceOfTheListAsItStands) {
  auto& controller = SceneObject::Create("Weapon").Add<WeaponSoundController>();
  for (int i = 0; i < 40; ++i) controller.PlayRandomSoundFX("Shot, Shot,");

  const std::vector<std::string> warnings = TakeWarnings();
  EXPECT_THAT(std::set(warnings.begin(), warnings.end()),
              ElementsAre("NO SOUND IN AUDIO BUCKET NAMED  Shot WAS NOT FOUND",
                          "NO SOUND IN AUDIO BUCKET NAMED  WAS NOT FOUND"));
  // Splitting at the commas gives "Shot", " Shot" and an empty piece, untrimmed. A pick either
  // makes a source or a warning, so both together count all 40; missing one of the pieces in 40
  // picks has odds below one in a million.
  EXPECT_EQ(Sources().size() + warnings.size(), 40u);
  EXPECT_FALSE(Sources().empty());
}

}  // namespace
