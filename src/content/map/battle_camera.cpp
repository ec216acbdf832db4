#include "content/map/battle_camera.h"

#include "battle/visuals/game_camera.h"
#include "content/map/layout.h"
#include "engine/animation/animator.h"

namespace Content {
namespace {

// A place on the ground, and the share of the screen's height at which it is to appear.
struct Pin {
  float z;
  float height;
};

constexpr Pin kNearPin{2.2f, 0.1f};
constexpr float kNarrowestAspect = 9.0f / 20;
constexpr float kShakeSeconds = 0.3f;

class LaneFraming final : public Component {
 public:
  explicit LaneFraming(Camera& camera) : camera_(camera) {}

 protected:
  void OnEnable() override { OnLateFrame(); }

  void OnLateFrame() override {
    if (std::exchange(aspect_, camera_->aspect()) == camera_->aspect()) return;
    // A narrow window looks down more steeply and shows more of the distance. Both move the camera back,
    // which keeps the ends of the wall in view.
    const float narrowness = InverseLerp(9.0f / 16, kNarrowestAspect, aspect_);
    const float pitch = Lerp(44.5f, 53.0f, narrowness);
    const Pin farPin{MapLayout::kSpawnZ, Lerp(0.82f, 0.795f, narrowness)};

    // How far ahead of the camera a pin lies, for each unit of the camera's height.
    const auto reach = [&](Pin pin) {
      const float aboveCentre =
          std::atan((2 * pin.height - 1) * std::tan(camera_->fieldOfView / 2 * kDegreesToRadians));
      return 1 / std::tan(pitch * kDegreesToRadians - aboveCentre);
    };
    const float height = (kNearPin.z - farPin.z) / (reach(farPin) - reach(kNearPin));
    const Vec3 eye{0, height, kNearPin.z + height * reach(kNearPin)};
    object().SetLocalPosition(eye);
    object().SetLocalEulerAngles({pitch, 180, 0});

    const float toSpawnLine = Distance(eye, {0, 0, farPin.z});
    camera_->lighting.hazeStart = toSpawnLine - 7;
    camera_->lighting.hazeEnd = toSpawnLine + 15;
  }

 private:
  Ref<Camera> camera_;
  float aspect_ = 0;
};

// Swings to and fro, dying away.
Curve Tremor(float amplitude, int swings) {
  std::vector<Curve::Key> keys{{0, 0}};
  for (int swing = 1; swing <= swings; ++swing) {
    const float done = static_cast<float>(swing) / static_cast<float>(swings);
    keys.push_back(
        {done * kShakeSeconds, (swing % 2 == 0 ? amplitude : -amplitude) * (1 - done), Ease::Smooth});
  }
  return Curve(std::move(keys));
}

AnimatorGraph ShakeGraph() {
  AnimatorGraph graph;
  graph.State("Still").State("Shake", AnimationClip::Once(kShakeSeconds)
                                          .Pose("", Channel::MoveX, Tremor(0.1f, 5))
                                          .Pose("", Channel::MoveY, Tremor(0.2f, 7)));
  graph.FromAny("Shake", When::Trigger("shake")).From("Shake", "Still", When::Finished());
  return graph;
}

}  // namespace

void AddBattleCamera(SceneObject& object) {
  Camera& camera = object.Add<Camera>();
  camera.fieldOfView = 34;
  camera.minimumAspect = kNarrowestAspect;
  camera.nearClip = 5;
  camera.backgroundColor = kDusk.hazeColor.WithAlpha(1);
  camera.cullingMask = ~Layers::MaskOf("UI3D");
  camera.lighting = kDusk;
  object.Add<LaneFraming>(camera);
  object.Add<Animator>(MakeAsset(ShakeGraph()));
  object.Add<GameCamera>();
}

}  // namespace Content
