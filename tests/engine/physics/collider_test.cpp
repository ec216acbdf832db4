/*
 * Puts colliders on two layers that may touch each other, lets a few steps pass and compares who
 * was told of whom. A Toucher sits beside each collider and lists the names it hears in order, so
 * a contact told twice or to the wrong object shows at once.
 */
#include "engine/physics/collider.h"

#include "support/world_test.h"

namespace {

using testing::ElementsAre;

struct Toucher final : Component {
  void OnTriggerEnter(Collider& other) override {
    touched.push_back(other.object().name);
    // The name is on the list before the action runs, so whatever the action does to the object
    // comes after the record.
    if (then) then();
  }

  std::vector<std::string> touched;
  std::function<void()> then;
};

class ColliderTest : public WorldTest {
 protected:
  // Only this pair of layers is set to touch; two shots do not hear of each other.
  ColliderTest() { Triggers::SetLayersTouch(Layers::Named("Shots"), Layers::Named("Targets")); }

  template <class Shape = SphereCollider>
  Toucher& Place(std::string name, std::string_view layer, Vec3 position) {
    SceneObject& object = SceneObject::Create(std::move(name));
    object.layer = Layers::Named(layer);
    object.SetPosition(position);
    object.Add<Shape>();
    return object.Add<Toucher>();
  }
};

TEST_F(ColliderTest, PairedLayersHearOfAContactOncePerEntry) {
  Toucher& shot = Place("shot", "Shots", {});
  Toucher& target = Place("target", "Targets", {0, 0, 0.9f});
  // As close to the shot as the target is, but on the shot's own layer, so it must not be heard
  // of.
  Place("other shot", "Shots", {0, 0, -0.9f});
  RunSeconds(0.1f);
  EXPECT_THAT(shot.touched, ElementsAre("target"));
  EXPECT_THAT(target.touched, ElementsAre("shot"));

  // Takes the target out of reach and back. Coming back is a new entry and is told again, while
  // the steps spent in contact added nothing.
  for (const float x : {5.0f, 0.0f}) {
    target.object().SetPosition({x, 0, 0.9f});
    RunSeconds(0.1f);
  }
  EXPECT_THAT(shot.touched, ElementsAre("target", "target"));
}

TEST_F(ColliderTest, AColliderPooledAndReusedInACallbackGetsNoFurtherContactInThatStep) {
  Toucher& shot = Place("shot", "Shots", {});
  Place("first", "Targets", {0, 0, 0.5f});
  Place("second", "Targets", {0, 0, -0.5f});
  // Acts as a pool would: the shot is switched off, moved far away and switched on again inside
  // its first contact. The contact with "second" belongs to the old place and must not reach the
  // reused shot.
  shot.then = [&] {
    shot.object().SetActive(false);
    shot.object().SetPosition({50, 0, 0});
    shot.object().SetActive(true);
  };
  RunSeconds(0.1f);
  EXPECT_THAT(shot.touched, ElementsAre("first"));
}

TEST_F(ColliderTest, ATurnedBoxTouchesAlongItsLengthAndNotInTheCornersOfItsBounds) {
  Toucher& beam = Place<BoxCollider>("beam", "Shots", {});
  // Turned by 45 degrees, the beam runs 10 units each way along the x = z diagonal. (6, 0, 6) is
  // 8.5 from the middle and so on it. (-6, 0, 6) lies within the upright bounds but far from the
  // beam, and (2, 0, 0) misses its middle line by 1.41.
  beam.object().SetLocalScale({1, 1, 20});
  beam.object().SetEulerAngles({0, 45, 0});
  Place("sphere on it", "Targets", {6, 0, 6});
  Place<BoxCollider>("box on it", "Targets", {-6, 0, -6});
  Place("sphere beside it", "Targets", {-6, 0, 6});
  Place<BoxCollider>("box beside it", "Targets", {2, 0, 0});
  RunSeconds(0.1f);
  EXPECT_THAT(beam.touched, ElementsAre("sphere on it", "box on it"));
}

}  // namespace
