// The particles of the machines: what leaves their weapons, what is left of them, and what ails them.
#pragma once

#include <vector>

#include "content/enemies/enemy_kinds.h"
#include "engine/core/object_template.h"
#include "engine/render/particle_system.h"
#include "foundation/assets/buckets.h"

namespace Content {

// A shot's flash, a jet of fire or the sparks of a blow. It waits to be played.
Asset<ParticleEffect> AttackEffect(const EnemyKind& kind);
// For a machine one unit across, in the colour of its armour.
Asset<ObjectTemplate> DeathEffect(const EnemyKind& kind);
// Each surrounds a body one unit across.
Ostrel::Utils::PrefabBucket StatusEffects();

}  // namespace Content
