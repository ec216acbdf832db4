// The mirror of a scripted enemy: it walks, stands, strikes, flashes when hit and bursts when it dies.
#pragma once

#include <vector>

#include "agents/visuals/unit_controller.h"
#include "engine/animation/animator.h"
#include "engine/render/renderer.h"

class EnemyMirror final : public UnitController {
 public:
  // With the floats "MovementSpeed" and "MovementBlend" and the trigger "Attack", as the battle's machines
  // have.
  Ref<Animator> animator;
  std::vector<Ref<MeshRenderer>> meshes;
  Asset<ObjectTemplate> deathFX;

 protected:
  void OnFrame() override;
  void ResetVisuals() override;

 private:
  void SetFlash(float blend);

  float flash_ = 0;
};
