/*
 * Puts a row of four turrets on the roof and makes them seem to fire shots that already exist. On
 * each fixed step TurretRow looks for projectiles about to cross the row, and Fire gives the
 * nearest turret a new aim, a recoil and a flash. OnFrame then eases the heads towards their aims.
 * BuildTurrets makes the heads and fills the list that all of this relies on.
 */
#include "content/map/turrets.h"

#include "battle/effects/projectile_manager.h"
#include "content/effects/particle_recipes.h"
#include "content/map/layout.h"
#include "content/map/outpost_colors.h"
#include "engine/animation/animator.h"

namespace Content {
namespace {

using namespace OutpostColors;

constexpr float kRowZ = 1.3f;
constexpr float kTurretXs[] = {-3.73f, -1.55f, 1.55f, 3.73f};
constexpr float kGunHeight = 0.6f;
constexpr float kTurnRate = 18;  // the share of the way to its aim that a turret turns in a second

class TurretRow final : public Component {
 public:
  struct Turret {
    Ref<SceneObject> head;
    Ref<Animator> recoil;
    Ref<ParticleSystem> flash;
    Quat aim;
  };

  std::vector<Turret> turrets;

 protected:
  void OnFixedStep() override {
    const ProjectileManager* manager = InstanceOf<ProjectileManager>();
    if (!manager) return;
    for (const Projectile* shot : manager->activeProjectiles()) {
      if (!shot) continue;
      const float ahead = shot->position().z - kRowZ;
      // True on the one step in which the shot, flying towards -z, reaches the row. With a step of
      // 0.02, a shot 0.2 ahead at speed 15 covers 0.3 and counts now; on the next step it is past
      // the row and no longer does.
      if (ahead > 0 && ahead + shot->direction.z * shot->speed * Time::kFixedStep <= 0) Fire(*shot);
    }
  }

  void OnFrame() override {
    for (const Turret& turret : turrets) {
      // At 60 frames a second the share is 18 / 60 = 0.3 of what is left. The clamp matters for
      // frames longer than 1/18 s, which would otherwise swing the head past its aim.
      turret.head->SetLocalRotation(
          glm::slerp(turret.head->localRotation(), turret.aim, Clamp01(kTurnRate * Time::Delta())));
    }
  }

 private:
  void Fire(const Projectile& shot) {
    // The result is dereferenced at once, so the list must not be empty.
    Turret& nearest = *std::ranges::min_element(turrets, {}, [&](const Turret& turret) {
      return std::abs(turret.head->position().x - shot.position().x);
    });
    // Height is dropped so that the head turns level and does not tip.
    nearest.aim = LookRotation({shot.direction.x, 0, shot.direction.z});
    nearest.recoil->SetTrigger("fire");
    nearest.flash->Play();
  }
};

void Mounts(MeshBuilder& b) {
  for (const float x : kTurretXs) {
    b.Cone(0.58f, 0.48f, 0.2f, kDeck.Shaded(1.3f), {.at = {x, 0.08f, 0}});
    b.Cone(0.36f, 0.28f, 0.3f, kIron, {.at = {x, 0.32f, 0}});
  }
}

void Gun(MeshBuilder& b) {
  b.TaperedBox({0.74f, 0.36f, 0.86f}, {0.52f, 0.56f}, {0, -0.05f}, kPaint);
  // The body's top is at 0.18, so this lies 0.005 above it to avoid flicker.
  b.Quad({0.14f, 0.56f}, Color::White(), {.at = {0, 0.185f, -0.05f}});
  b.Box({0.34f, 0.07f, 0.08f}, kLamp, {.at = {0, 0, -0.38f}});
  b.MirrorX([&] {
    b.Cylinder(0.17f, 0.16f, kAmber, {.at = {0.4f, -0.02f, -0.05f}, .turn = kAlongX}, 6);
    b.Cylinder(0.065f, 0.85f, kIron, {.at = {0.14f, 0.04f, 0.72f}, .turn = kAlongZ}, 5);
    b.Box({0.17f, 0.17f, 0.18f}, kIron.Shaded(1.5f), {.at = {0.14f, 0.04f, 1.14f}});
  });
}

AnimatorGraph RecoilGraph() {
  AnimatorGraph graph;
  // The clip moves the child "Gun" and not the head, whose rotation OnFrame sets. The name must
  // match the part added in BuildTurrets.
  graph.State("Ready").State(
      "Recoil", AnimationClip::Once(0.22f).Pose("Gun", Channel::MoveZ,
                                                {{0, 0}, {0.03f, -0.2f}, {0.22f, 0, Ease::Smooth}}));
  graph.FromAny("Recoil", When::Trigger("fire")).From("Recoil", "Ready", When::Finished());
  return graph;
}

}  // namespace

void BuildTurrets(SceneObject& object) {
  object.SetLocalPosition({0, MapLayout::kRoofHeight, kRowZ});
  object.Add<MeshRenderer>(MakeMesh(Mounts));

  const Asset<Mesh> gun = MakeMesh(Gun);
  const auto recoil = MakeAsset(RecoilGraph());
  ParticleEffect flash = Particles::Flash(EffectColors::kBallistic, 1.3f, 0.1f);
  flash.playOnEnable = false;

  auto& row = object.Add<TurretRow>();
  for (const float x : kTurretXs) {
    SceneObject& head = object.AddChild("Turret");
    head.SetLocalPosition({x, kGunHeight, 0});
    head.SetLocalRotation(LookRotation(-kForward));
    head.SetLocalScale(0.88f);
    AddPart(head, "Gun", gun);
    SceneObject& muzzle = head.AddChild("Muzzle");
    muzzle.SetLocalPosition({0, 0.04f, 1.3f});
    // The aim starts as the head's own rotation, so a turret stays still until its first shot.
    row.turrets.push_back({head, head.Add<Animator>(recoil), muzzle.Add<ParticleSystem>(MakeAsset(flash)),
                           head.localRotation()});
  }
}

}  // namespace Content
