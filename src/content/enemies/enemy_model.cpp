/*
 * Turns the data of a machine into scene objects and into the graph that animates them.
 * AddEnemyModel hangs the limbs below the body, and EnemyGraph writes clips whose tracks find
 * those objects by path, so both need the same model and the same names. Apart from the arrival,
 * which just scales the body, a clip moves the body itself and leaves the limbs to WithLimbs,
 * which lets it pick tracks by each limb's motion.
 */
#include "content/enemies/enemy_model.h"

namespace Content {
namespace {

using Motion = EnemyModel::Motion;
using Carriage = EnemyModel::Carriage;

constexpr const char* kBody = "Body";
constexpr float kArrivalSeconds = 0.3f;
constexpr float kStandSeconds = 1.6f;
constexpr float kAttackSeconds = 0.45f;
constexpr float kFireSeconds = 0.2f;
constexpr float kFade = 0.12f;
constexpr float kRotorTurnsPerSecond = 2.2f;

std::string LimbName(std::size_t index) { return fmt::format("Limb{}", index); }

// A loop has to end at the angle where it began, so the turns are rounded to a whole number, and
// to one at least. Stand asks for 1.6 * 2.2 = 3.52 and gets 4; Fire asks for 0.2 * 2.2 = 0.44,
// which would round to a standstill, and gets 1.
Curve Turns(float length, float turns) { return {{0, 0}, {length, 360 * std::max(std::round(turns), 1.0f)}}; }

// Sharply out to `value` and slowly back: the damage is dealt as the clip begins.
Curve Jolt(float value) { return {{0, 0}, {0.07f, value, Ease::Out}, {kAttackSeconds, 0, Ease::Smooth}}; }

// `pose` adds the tracks of each limb, apart from the rotors, which turn in every clip.
template <class F>
AnimationClip WithLimbs(AnimationClip clip, const EnemyModel& model, F pose) {
  for (std::size_t i = 0; i < model.limbs.size(); ++i) {
    const EnemyModel::Limb& limb = model.limbs[i];
    const auto track = [&](Channel channel, Curve curve) {
      clip.Pose(fmt::format("{}/{}", kBody, LimbName(i)), channel, std::move(curve));
    };
    // Rotors are dealt with here and do not reach `pose`. In Walk the length is a distance, so
    // their speed follows the machine's: a stride of 2.2 at scale 1 asks for 2.2 * 2.2 = 4.84 and
    // gets 5 turns for every 2.2 units of ground.
    if (limb.motion == Motion::Spin || limb.motion == Motion::Whirl) {
      track(limb.motion == Motion::Spin ? Channel::TurnY : Channel::TurnZ,
            Turns(clip.length, clip.length * kRotorTurnsPerSecond));
    } else {
      pose(limb, track);
    }
  }
  return clip;
}

// Its time is the ground covered, since "MovementSpeed" is its rate.
AnimationClip Walk(const EnemyModel& model, float scale) {
  // A larger model takes longer steps: a stride of 0.5 at scale 1.55 makes a cycle of 0.775 units.
  const float cycle = model.stride * scale;
  AnimationClip clip = AnimationClip::Loop(cycle);
  if (model.carriage == Carriage::Walks) clip.Pose(kBody, Channel::TurnZ, Curve::Wave(cycle, 5, 0.25f));
  if (model.carriage == Carriage::Drives) clip.Pose(kBody, Channel::TurnX, Curve::Wave(cycle, 1.5f));
  if (model.carriage == Carriage::Hovers) {
    clip.Pose(kBody, Channel::MoveY, Curve::Wave(cycle, 0.1f))
        .Pose(kBody, Channel::TurnZ, Curve::Wave(cycle, 6, 0.25f));
  }
  return WithLimbs(std::move(clip), model, [&](const EnemyModel::Limb& limb, const auto& track) {
    if (limb.motion == Motion::Stride) track(Channel::TurnX, Curve::Wave(cycle, 36, limb.phase));
    if (limb.motion == Motion::Strike) track(Channel::TurnX, Curve::Wave(cycle, 20, limb.phase));
    if (limb.motion == Motion::Scuttle) track(Channel::TurnY, Curve::Wave(cycle, 18, limb.phase));
    if (limb.motion == Motion::Roll) track(Channel::TurnX, Turns(cycle, 1));
  });
}

AnimationClip Stand(const EnemyModel& model) {
  const float sway = model.carriage == Carriage::Hovers ? 0.1f : 0.015f;
  return WithLimbs(
      AnimationClip::Loop(kStandSeconds).Pose(kBody, Channel::MoveY, Curve::Wave(kStandSeconds, sway)), model,
      [](const EnemyModel::Limb& limb, const auto& track) {
        // The -50 is also the angle at which Attack leaves the arm, so the arm does not jump when
        // Attack hands over to Stand.
        if (limb.motion == Motion::Strike)
          track(Channel::TurnX, Curve::Wave(kStandSeconds, 8, limb.phase, -50));
      });
}

AnimationClip Attack(const EnemyModel& model, bool ranged) {
  AnimationClip clip = AnimationClip::Once(kAttackSeconds)
                           .Pose(kBody, Channel::MoveZ, Jolt(ranged ? -0.1f : 0.3f))
                           .Pose(kBody, Channel::TurnX, Jolt(ranged ? -5 : 11));
  return WithLimbs(std::move(clip), model, [](const EnemyModel::Limb& limb, const auto& track) {
    if (limb.motion == Motion::Thrust) track(Channel::MoveZ, Jolt(0.25f));
    if (limb.motion == Motion::Recoil) track(Channel::MoveZ, Jolt(-0.2f));
    if (limb.motion == Motion::Strike) {
      // The arm is already raised at time 0 and down by 0.1 s, to keep up with damage that is
      // dealt at the start.
      track(Channel::TurnX, {{0, -120}, {0.1f, 5, Ease::In}, {kAttackSeconds, -50, Ease::Smooth}});
    }
  });
}

AnimationClip Fire(const EnemyModel& model) {
  return WithLimbs(
      AnimationClip::Loop(kFireSeconds).Pose(kBody, Channel::TurnY, Curve::Wave(kFireSeconds, 2)), model,
      [](const EnemyModel::Limb& limb, const auto& track) {
        if (limb.motion == Motion::Recoil) track(Channel::MoveZ, Curve::Wave(kFireSeconds, 0.03f));
      });
}

}  // namespace

std::vector<Ref<MeshRenderer>> AddEnemyModel(SceneObject& object, const EnemyModel& model,
                                             const Placement& placement) {
  // The body comes first because the limbs become children of its object, reached through
  // meshes.front(), and their joints are relative to it.
  std::vector<Ref<MeshRenderer>> meshes{AddPart(object, kBody, model.body, placement)};
  for (std::size_t i = 0; i < model.limbs.size(); ++i) {
    meshes.emplace_back(
        AddPart(meshes.front()->object(), LimbName(i), model.limbs[i].mesh, model.limbs[i].joint));
  }
  return meshes;
}

AnimatorGraph EnemyGraph(const EnemyModel& model, float scale, bool ranged) {
  AnimatorGraph graph;
  graph
      .State("Arrive", AnimationClip::Once(kArrivalSeconds)
                           .Pose(kBody, Channel::Scale, {{0, 0.4f}, {kArrivalSeconds, 1, Ease::Overshoot}}))
      .State("Walk", Walk(model, scale), "MovementSpeed")
      .State("Stand", Stand(model))
      .State("Attack", Attack(model, ranged))
      .State("Fire", Fire(model));
  // A true MovementBlend means standing, a false one walking. Attack can cut in from any state and
  // ends in Stand, which goes on to Walk or Fire if the parameters ask for it. Fire is entered
  // from Stand alone, so a walking machine has to stop first.
  graph.FromAny("Attack", When::Trigger("Attack"))
      .From("Arrive", "Walk", When::Finished(), kFade)
      .From("Walk", "Stand", When::True("MovementBlend"), kFade)
      .From("Stand", "Walk", When::False("MovementBlend"), kFade)
      .From("Stand", "Fire", When::True("AttackBlend"))
      .From("Fire", "Stand", When::False("AttackBlend"))
      .From("Attack", "Stand", When::Finished());
  return graph;
}

}  // namespace Content
