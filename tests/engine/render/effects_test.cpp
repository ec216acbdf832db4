/*
 * Runs particle systems and trails through simulated time and checks their counts at chosen
 * moments. The tests share one object from the fixture, and some switch it off and on again as a
 * pool would. Effects are plain values held by shared assets, so equality of content and identity
 * of the asset are checked apart.
 */
#include "engine/render/particle_system.h"
#include "engine/render/trail_renderer.h"
#include "support/world_test.h"

namespace {

// Goes back to its pool, as a real effect does.
class StopCounter final : public Component {
 public:
  int stops = 0;

 protected:
  void OnParticlesStopped() override {
    ++stops;
    object().SetActive(false);
  }
};

class EffectsTest : public WorldTest {
 protected:
  static ParticleSystem& AddSystem(SceneObject& object, ParticleEffect effect) {
    return object.Add<ParticleSystem>(MakeAsset(std::move(effect)));
  }

  SceneObject& object_ = SceneObject::Create("Effect");
};

TEST_F(EffectsTest, TheStoppedNoticeComesOnceAPlayAndWaitsForTheSystemsBelow) {
  AddSystem(object_, {.burst = 5, .lifetime = 0.2f});
  // Smoke lives from 0.3 to 0.8 seconds, outlasting the parent's particles, which are gone at 0.2.
  // At 0.7 the notice must still be held back, and by 1.7 it must have come.
  const auto& smoke = AddSystem(object_.AddChild("Smoke"), {.delay = 0.3f, .burst = 3, .lifetime = 0.5f});
  const auto& counter = object_.Add<StopCounter>();

  for (int play = 1; play <= 2; ++play) {
    // The counter switched the object off when it was told of the stop, so this starts the next
    // play.
    object_.SetActive(true);
    RunSeconds(0.7f);
    EXPECT_EQ(smoke.particleCount(), 3);
    EXPECT_EQ(counter.stops, play - 1);
    RunSeconds(1);
    EXPECT_EQ(counter.stops, play);
  }
}

TEST_F(EffectsTest, EmissionFollowsGameTimeAndLeavesTheGamesRandomNumbersAlone) {
  // A copy of the shared generator: if emission drew from the shared one, their next numbers would
  // part.
  RandomGenerator untouched = Random::Shared();
  auto& system = AddSystem(object_, {.loop = true, .rate = 20, .maxParticles = 30, .lifetime = 3});
  RunSeconds(1.02f);
  EXPECT_EQ(system.particleCount(), 20);

  Time::SetScale(0);
  RunSeconds(5);
  EXPECT_EQ(system.particleCount(), 20);
  Time::SetScale(1);
  RunSeconds(1);
  // Two seconds at 20 a second would make 40, but maxParticles holds the count at 30.
  EXPECT_EQ(system.particleCount(), 30);

  system.Stop();
  RunSeconds(3);
  EXPECT_EQ(system.particleCount(), 0);
  EXPECT_EQ(Random::Shared().Next(), untouched.Next());
}

TEST_F(EffectsTest, APooledObjectLeavesNoStreakFromWhereItWasLastUsed) {
  const auto& system = AddSystem(object_, {.loop = true, .ratePerUnit = 4, .lifetime = 9});
  const auto& trail = object_.Add<TrailRenderer>();
  // A first frame gives both the place from which they measure; the move of 2 units then makes 2 *
  // 4 = 8 particles.
  RunFrames();
  object_.SetPosition({0, 0, 2});
  RunFrames();
  EXPECT_EQ(system.particleCount(), 8);
  EXPECT_EQ(trail.positionCount(), 2);

  object_.SetActive(false);
  object_.SetActive(true);
  // The move comes after the object is switched on but before its first frame, and must still not
  // count as distance travelled.
  object_.SetPosition({20, 0, 0});
  RunFrames();
  EXPECT_EQ(system.particleCount(), 0);
  ASSERT_EQ(trail.positionCount(), 1);
  EXPECT_THAT(trail.positionAt(0), IsNear(Vec3(20, 0, 0)));
}

TEST_F(EffectsTest, EqualEffectsShareOneAssetWhileItIsHeld) {
  const ParticleEffect smoke{.burst = 3, .color = {{0, Color::Black()}, {1, Color::Clear()}}};
  ParticleEffect redder = smoke;
  redder.color = {{0, Color::Red()}, {1, Color::Clear()}};

  Asset<ParticleEffect> first = SharedParticleEffect(smoke);
  EXPECT_EQ(SharedParticleEffect(smoke), first);
  EXPECT_NE(SharedParticleEffect(redder), first);
  EXPECT_EQ(*SharedParticleEffect(redder), redder);

  // Once nothing holds it, the next asks for a new one, equal to what was asked.
  const std::weak_ptr<const ParticleEffect> released = std::exchange(first, nullptr);
  // The exchange handed over the last owning pointer as a temporary, which died at the end of that
  // statement.
  EXPECT_TRUE(released.expired());
  EXPECT_EQ(*SharedParticleEffect(smoke), smoke);
}

TEST_F(EffectsTest, TrailPointsExpire) {
  auto& trail = object_.Add<TrailRenderer>();
  // With emitting off, the points added by hand are the only ones. At the check they are 0.4 and
  // 0.2 seconds old, so the default lifetime has to lie between.
  trail.emitting = false;
  trail.AddPosition({1, 0, 0});
  RunSeconds(0.2f);
  trail.AddPosition({2, 0, 0});
  RunSeconds(0.2f);
  ASSERT_EQ(trail.positionCount(), 1);
  EXPECT_THAT(trail.positionAt(0), IsNear(Vec3(2, 0, 0)));
}

}  // namespace
