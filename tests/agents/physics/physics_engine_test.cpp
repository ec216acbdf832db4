/*
 * Runs the physics engine on small scenes and checks movement, pushes, contact events and the
 * reuse of slots. Add creates a body and gives it an Owner, which receives its new positions and
 * writes its contacts to `log`. Step advances the engine by one time step and hands over that log,
 * so each result holds the events of that step alone. The last test compares the engine with a
 * plain check of all pairs.
 */
#include "agents/physics/physics_engine.h"

#include <deque>
#include <functional>
#include <set>

#include "support/world_test.h"

namespace Game::Physics {
namespace {

using testing::ElementsAre;

// Writes what it hears into a log that it shares with the others.
struct Owner final : Tracked, IControlledObjectOwner {
  Owner(int number, std::vector<std::string>& contacts) : id(number), log(contacts) {}

  bool ReceiveContactEvents() const override { return true; }
  void OnContact(IObjectOwner* other, ContactEvent event) override {
    // "0+1" means that owner 0 has met owner 1, and "0-1" that they have parted. A partner without
    // an owner is written as -1, which gives "0--1".
    log.push_back(fmt::format("{}{}{}", id, event == ContactEvent::Entered ? "+" : "-",
                              other ? static_cast<Owner*>(other)->id : -1));
  }
  Vec3 GlobalPosition() const override { return position; }
  void SetGlobalPosition(Vec3 now) override { position = now; }

  int id;
  std::vector<std::string>& log;
  Vec3 position;
};

class PhysicsTest : public WorldTest {
 protected:
  // The engine is one instance for the whole process, so bodies and layers of an earlier test have
  // to go first.
  PhysicsTest() { physics.Reset(); }

  // Weightless, and owned by the owner of the next number.
  template <class T>
  std::shared_ptr<T> Add(Vec3 position, Vec3 extents = Vec3(0.5f), float mass = 100) {
    auto body = physics.Create<T>();
    if constexpr (std::is_same_v<T, Box>) {
      body->SetExtents(extents);
    } else {
      body->SetRadius(extents.x);
    }
    body->SetPosition(position);
    body->SetMass(mass);
    body->SetGravity(0);
    // The size is read before the new owner is added, so the first owner gets 0.
    body->BodyOwner = owners.emplace_back(std::ssize(owners), log);
    return body;
  }

  std::vector<std::string> Step() {
    physics.Simulate(1 / physics.TimeStepsPerSecond());
    return std::exchange(log, {});
  }

  PhysicsEngine& physics = PhysicsEngine::Instance();
  std::vector<std::string> log;
  // A deque, because the bodies refer to their owners and adding at its end does not move the
  // elements.
  std::deque<Owner> owners;
};

TEST_F(PhysicsTest, StepsOnlyByWholeStepsAndEasesIntoTheTargetVelocity) {
  const auto sphere = Add<Sphere>(Vec3(0));
  const auto heavy = Add<Sphere>({0, 0, 9}, Vec3(0.5f), 20000);
  sphere->SetTargetVelocity({3, 7, 0});
  heavy->SetTargetVelocity({3, 0, 0});

  // A step lasts 1/60 of a second, about 0.0167, so 0.01 is not enough, but the sum of 0.02 is
  // good for one step. In it the sphere reaches a speed of 0.5 on its way to 3. The 7 upwards has
  // no effect, and the mass of 20000 stays where it is.
  physics.Simulate(0.01);
  EXPECT_EQ(sphere->Position(), Vec3(0));
  physics.Simulate(0.01);
  EXPECT_THAT(sphere->Position() * 60.0f, IsNear(Vec3(0.5f, 0, 0)));
  EXPECT_EQ(owners[0].position, sphere->Position());
  EXPECT_EQ(heavy->Position().x, 0);
}

// An owner hears of its position between the steps of one call, and may make a body then. The table of that
// call does not know the new body, but the new body already looks for partners in it.
TEST_F(PhysicsTest, ABodyMadeBetweenTheStepsOfACallPushesAtOnce) {
  struct Maker final : Tracked, IControlledObjectOwner {
    bool ReceiveContactEvents() const override { return false; }
    void OnContact(IObjectOwner*, ContactEvent) override {}
    Vec3 GlobalPosition() const override { return {}; }
    // Called after a step with the new position. The check keeps it to one new body, although the
    // call below runs three steps.
    void SetGlobalPosition(Vec3) override {
      if (!made) made = make();
    }
    std::function<std::shared_ptr<Sphere>()> make;
    std::shared_ptr<Sphere> made;
  };
  Maker maker;
  maker.make = [&] { return Add<Sphere>({0.5f, 0, 0}); };
  const auto still = Add<Sphere>(Vec3(0));
  still->BodyOwner = &maker;

  // All three steps have to be in one call, or the table would be built anew with the new body in
  // it. The spheres are 0.5 apart and their radii add up to 1, so they push each other away.
  physics.Simulate(3 / physics.TimeStepsPerSecond());
  ASSERT_TRUE(maker.made);
  EXPECT_GT(maker.made->Position().x, 0.5f);
  EXPECT_LT(still->Position().x, 0);
}

TEST_F(PhysicsTest, BodiesComeToRestOnAFloor) {
  // The top of this box is at y 0, and mass 0 keeps it in place. Both bodies reach 0.5 down from
  // their centre and so come to rest at 0.5.
  Add<Box>({0, -5, 0}, {20, 5, 20}, 0);
  const std::shared_ptr<PhysicsObject> bodies[] = {Add<Sphere>({-3, 2, 0}), Add<Box>({3, 2, 0})};
  for (const auto& body : bodies) {
    body->SetGravity(kDefaultGravity);
    body->SetStiffness(1);
  }
  for (int step = 0; step < 300; ++step) Step();
  for (const auto& body : bodies) EXPECT_NEAR(body->Position().y, 0.5f, 0.005f);
}

TEST_F(PhysicsTest, PushesTheLighterBodyFurtherAndASoftOneLess) {
  const auto light = Add<Sphere>(Vec3(0), Vec3(0.5f), 1), heavy = Add<Sphere>({0.6f, 0, 0}, Vec3(0.5f), 3);
  const auto soft = Add<Box>({0, 0, 50}), wall = Add<Box>({0.6f, 0, 50}, Vec3(0.5f), 0);
  soft->SetStiffness(1e-4f);
  Step();
  // The overlap of 1 - 0.6 = 0.4 is shared by mass, 1 to 3: the light sphere gives way by 0.3 and
  // the heavy one by 0.1, to 0.7.
  EXPECT_THAT(light->Position(), IsNear(Vec3(-0.3f, 0, 0)));
  EXPECT_THAT(heavy->Position(), IsNear(Vec3(0.7f, 0, 0)));
  EXPECT_LT(soft->Position().x, 0);
  EXPECT_GT(soft->Position().x, -0.01f);
  EXPECT_EQ(wall->Position().x, 0.6f);
}

TEST_F(PhysicsTest, TouchingCountsForSpheresAndForASphereInATrigger) {
  // Each pair is exactly 1 apart and just touches. Two boxes do not count even if one is a
  // trigger, and a sphere at a solid box does not either. The sphere at NaN meets nothing.
  Add<Sphere>({0, 0, 0}), Add<Sphere>({1, 0, 0});
  Add<Box>({0, 0, 10}), Add<Box>({1, 0, 10})->SetIsTrigger(true);
  Add<Sphere>({0, 0, 20}), Add<Box>({1, 0, 20});
  Add<Sphere>({0, 0, 30}), Add<Box>({1, 0, 30})->SetIsTrigger(true);
  Add<Sphere>(Vec3(NAN));
  EXPECT_THAT(Step(), ElementsAre("0+1", "1+0", "6+7", "7+6"));
}

TEST_F(PhysicsTest, ReportsExitsFirstAndRecyclesASlotOnceItsContactsHaveEnded) {
  const auto probe = Add<Sphere>(Vec3(0)), first = Add<Sphere>({0.5f, 0, 0}), second = Add<Sphere>({9, 0, 0});
  probe->SetIsTrigger(true);
  EXPECT_THAT(Step(), ElementsAre("0+1", "1+0"));
  EXPECT_THAT(Step(), ElementsAre());

  physics.Delete(*first);
  // Deleting twice in a row is silent. It becomes an error further down, once the slot belongs to
  // `reused`.
  physics.Delete(*first);
  second->SetPosition({-0.5f, 0, 0});
  // The deleted body hears nothing more, and its partner is told of the exit without an owner.
  EXPECT_THAT(Step(), ElementsAre("0--1", "0+2", "2+0"));

  // The step has ended the contact of slot 1, so it is free again. The new body must show
  // defaults, not the values of `first`, whose handle now throws.
  const auto reused = physics.Create<Box>();
  EXPECT_EQ(reused->Index(), 1);
  EXPECT_EQ(reused->Position(), Vec3(0));
  EXPECT_EQ(reused->Mass(), 0);
  EXPECT_EQ(reused->LayerName(), "default");
  EXPECT_EQ(physics.Create<Box>()->Index(), 3);
  EXPECT_THROW(first->SetPosition(Vec3(1)), std::logic_error);

  physics.Delete(*first);
  physics.Reset();
  physics.Delete(*second);
  physics.SetLayerInteraction("default", "ghost", true);
  EXPECT_THAT(TakeErrors(),
              ElementsAre("PhysicsObject reference mismatch", "PhysicsObject index out of range",
                          "Layer(s) not found: default ghost"));
}

TEST_F(PhysicsTest, TheCellsShrinkAgainOnceLargeBodiesAreRecycled) {
  std::vector<std::shared_ptr<Sphere>> spheres;
  for (int i = 0; i < 4; ++i) spheres.push_back(Add<Sphere>(Vec3(0), Vec3(5), 0));
  // The radius of 5 lies in the bin from 4 to 6, as in the histogram test. Without the spheres the
  // spacing falls back to the first bound, 2.
  EXPECT_EQ(physics.spatialHashTable().CellSpacing(), 6);
  for (const auto& sphere : spheres) physics.Delete(*sphere);
  Step();
  EXPECT_EQ(physics.spatialHashTable().CellSpacing(), 2);
}

// Triggers, so that nothing moves. Long boxes reach much further than their bounding radius.
TEST_F(PhysicsTest, FindsTheContactsOfAnAllPairsCheck) {
  struct Shape {
    bool isBox;
    Vec3 at;
    Vec3 extents;
    int layer;
  };
  for (int scene = 0; scene < 20; ++scene) {
    physics.Reset();
    // Owners number themselves by the size of this list, so it is emptied to make the numbers
    // match the indices in `shapes`.
    owners.clear();
    std::vector<Shape> shapes;
    for (int i = 0; i < 120; ++i) {
      const auto length = [] { return Random::Range(0.1f, Random::Value() < 0.2f ? 4.0f : 1.0f); };
      Shape shape{Random::Value() < 0.5f, Random::Shared().InsideUnitSphere() * 14.0f, Vec3(length()),
                  Random::Range(1, 4)};
      if (shape.isBox) shape.extents = {length(), length(), length()};

      const float mass = i % 3 == 0 ? 0 : 100;
      std::shared_ptr<PhysicsObject> body;
      if (shape.isBox) body = Add<Box>(shape.at, shape.extents, mass);
      if (!shape.isBox) body = Add<Sphere>(shape.at, shape.extents, mass);
      body->SetIsTrigger(true);
      if (shape.layer > 1) body->SetLayerName(std::to_string(shape.layer));
      shapes.push_back(shape);
    }

    std::set<std::string> expected;
    for (int i = 0; i < std::ssize(shapes); ++i) {
      for (int j = 0; j < std::ssize(shapes); ++j) {
        const Shape &a = shapes[i], &b = shapes[j];
        // Left out are a body with itself, two bodies of mass 0, and layers 2 and 3, which do not
        // interact. Layer 1 is the default and touches all three.
        if (i == j || (i % 3 == 0 && j % 3 == 0) || a.layer * b.layer == 2 * 3) continue;
        const bool overlap = a.isBox || b.isBox
                                 ? glm::all(glm::lessThan(glm::abs(a.at - b.at), a.extents + b.extents))
                                 : Distance(a.at, b.at) < a.extents.x + b.extents.x;
        if (overlap) expected.insert(fmt::format("{}+{}", i, j));
      }
    }
    const std::vector<std::string> reported = Step();
    // Guards against a scene so sparse that the comparison would hardly test anything.
    ASSERT_GT(expected.size(), 10u);
    ASSERT_EQ(std::set(reported.begin(), reported.end()), expected) << "scene " << scene;
    // The set hides repeats, so the sizes are compared as well: an event must not be reported
    // twice.
    ASSERT_EQ(reported.size(), expected.size());
  }
}

}  // namespace
}  // namespace Game::Physics
