// The base of the mirrors: scene objects that follow an agent. The simulation never reads them.
#pragma once

#include <map>
#include <string>

#include "agents/agent.h"
#include "engine/core.h"
#include "foundation/assets/buckets.h"

class ControllerBase : public Component {
 public:
  // The least share of its height that a mirror is squashed to.
  static constexpr float MaxVerticalCompression = 0.2f;
  static constexpr const char* statusVFXBucketPath = "Buckets/DebuffBucket";

  // Once, when the pool has made the object: measures it.
  void OnPoolInstantiate();
  void InitWithAgent(Game::Objects::Agent& agent);
  void ClearAgent();
  bool HasAgent() const { return Agent != nullptr; }

  // Stands the object on the agent's underside, squashed as far as the agent is pressed into the floor and
  // facing the way it moves. Nothing changes until the agent has moved a little.
  void UpdateControllerTransform(float shadowSizeMod, float xTilt);
  // To that share of its height, and wider by as much.
  void Squish(float compression);
  // Brings the status visuals in line with the agent's effects.
  void StatusVFXTick();

  bool doNotSquish = false;

  Ref<Game::Objects::Agent> Agent;
  float Radius = 1;
  Vec3 Scaling{1};
  Vec3 OriginalSize{1};
  int reuseCount = 0;
  // For whatever draws the shadows.
  float ShadowSize = 0;
  Vec3 ShadowOffset;

 protected:
  virtual void ResetVisuals() {}
  virtual void OnAgentAssigned(Game::Objects::Agent& /*agent*/) {}
  virtual void OnAgentRemoved(Game::Objects::Agent& /*agent*/) {}

 private:
  SceneObject* ShowStatus(const std::string& identifier);

  Vec3 lastGlobalPosition_;
  Asset<Ostrel::Utils::PrefabBucket> statusVFXBucket_;
  std::map<std::string, Ref<SceneObject>> statusVFXObjects_;
};
