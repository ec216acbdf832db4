// A bolt of lightning, drawn from a point through a chain of enemies.
#pragma once

#include <span>
#include <vector>

#include "engine/core.h"
#include "engine/render/trail_renderer.h"

class Enemy;

class BeamWeaponGraphicController final : public Component {
 public:
  // Shows the beam for `duration` seconds, then deactivates its object. Does nothing without targets.
  void Activate(float duration, Vec3 startPoint, std::span<const Ref<Enemy>> targets);

  std::vector<Ref<TrailRenderer>> trails;
  float lifeTime = 1;  // of each point of a trail
  float width = 1;

 protected:
  void OnFrame() override;

 private:
  float lifeTimer_ = 0;
};
