// The machines: a template for every kind in the enemy tables, and the visuals of their status effects.
#pragma once

#include <vector>

#include "engine/animation/animator.h"
#include "engine/core/object_template.h"
#include "engine/render/renderer.h"

namespace Content {

struct EnemyKind;

// What shows a machine, apart from whatever drives it.
struct Machine {
  Ref<Animator> animator;
  std::vector<Ref<MeshRenderer>> meshes;
  Asset<ObjectTemplate> deathFX;
};

// The model and its animator, for an object that moves at that height above the ground.
Machine AddMachine(SceneObject& root, const EnemyKind& kind, float objectHeight);

// "Buckets/EnemyBucket", "Buckets/DebuffBucket", and for the menus each kind's "Enemies/<kind>_IconRender".
void RegisterEnemies();

}  // namespace Content
