/*
 * Lends one pooled scene object to one agent after another and keeps it in step with the current
 * one. InitWithAgent and ClearAgent open and close each loan, and call hooks through which derived
 * mirrors react. Between them, the transform and status updates read the agent afresh on each
 * call.
 */
#include "agents/visuals/controller_base.h"

#include <algorithm>

#include "battle/effects/vfx_pool.h"
#include "foundation/helpers/scene_object_extensions.h"

namespace {

constexpr float kLeastSquaredMove = 0.001f;
constexpr float kLeastHeight = 0.2f;
constexpr float kSmallestShadow = 0.4f;

}  // namespace

void ControllerBase::OnPoolInstantiate() {
  OriginalSize = Ostrel::Utils::SceneObjectExtensions::CalculateVisualBounds(object()).size();
  statusVFXBucket_ = Resources::Load<Ostrel::Utils::PrefabBucket>(statusVFXBucketPath);
  if (!statusVFXBucket_) Log::Error("Failed to load DebuffBucket: {}", statusVFXBucketPath);
}

void ControllerBase::InitWithAgent(Game::Objects::Agent& agent) {
  Agent = agent;
  Radius = agent.Body.Enabled() ? agent.Body.BoundingRadius() : 0;
  Scaling = Vec3(1);
  // Called after Radius and Scaling are set, so that an override may replace the scaling.
  OnAgentAssigned(agent);
  ++reuseCount;
}

void ControllerBase::ClearAgent() {
  // The hook still sees the agent; ResetVisuals runs without one, so a status tick in it takes
  // down every status visual.
  if (Agent) OnAgentRemoved(*Agent);
  Agent = nullptr;
  ResetVisuals();
}

void ControllerBase::UpdateControllerTransform(float shadowSizeMod, float xTilt) {
  if (!Agent) return;
  const Vec3 position = Agent->Position();
  const Vec3 moved = position - lastGlobalPosition_;
  // The last position is kept on this return, so slow movement adds up until it passes the
  // threshold.
  if (SqrLength(moved) < kLeastSquaredMove) return;

  // A stopped agent has no body, and is measured by the position it kept.
  const float height = Agent->GetProportionalFloorDistance();
  // The factor is 1 up to height 2, 0.5 at height 3, and 0.4 from 3.2 upwards.
  ShadowSize = Radius * std::clamp(2 - 0.5f * height, kSmallestShadow, 1.0f) * 2 * shadowSizeMod;
  // A height of 0.5 gives half the model's height and 1.5 times its width; from 1 upwards nothing
  // is squashed.
  Squish(std::max(Clamp01(height), MaxVerticalCompression));
  lastGlobalPosition_ = position;
  object().SetPosition({position.x, std::max(kLeastHeight, position.y - Radius), position.z});

  // Purely vertical movement leaves the facing alone.
  const Vec3 level{moved.x, 0, moved.z};
  if (SqrLength(level) < kLeastSquaredMove) return;
  object().SetRotation(xTilt == 0 ? LookRotation(level) : FromEuler({xTilt, 0, 0}));
}

void ControllerBase::Squish(float compression) {
  object().SetLocalScale(doNotSquish ? Scaling
                                     : Scaling * Vec3(2 - compression, compression, 2 - compression));
}

void ControllerBase::StatusVFXTick() {
  const auto wanted = Agent ? Agent->GetStatusEffecVFXList() : std::vector<std::string>();
  // A returned visual leaves a null entry behind, which the second loop fills again if the status
  // comes back.
  for (auto& [identifier, visual] : statusVFXObjects_) {
    if (std::ranges::count(wanted, identifier) == 0)
      VFXPool::instance().ReturnToPool(std::exchange(visual, nullptr).get());
  }
  for (const std::string& identifier : wanted) {
    Ref<SceneObject>& visual = statusVFXObjects_[identifier];
    if (!visual) visual = ShowStatus(identifier);
  }
}

SceneObject* ControllerBase::ShowStatus(const std::string& identifier) {
  const Asset<ObjectTemplate> prefab = statusVFXBucket_ ? statusVFXBucket_->Get(identifier) : nullptr;
  if (!prefab) return nullptr;

  SceneObject& visual = VFXPool::instance().GetObject(prefab).object();
  visual.SetParent(&object());
  Ostrel::Utils::TransformExtensions::ResetTransform(visual);
  visual.SetLocalScale(OriginalSize);
  return &visual;
}
