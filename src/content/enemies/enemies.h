// The machines: a template for every kind in the enemy tables, and the visuals of their status effects.
#pragma once

namespace Content {

// "Buckets/EnemyBucket" and "Buckets/DebuffBucket".
void RegisterEnemies();

}  // namespace Content
