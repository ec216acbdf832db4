// The machines: a template for every kind in the enemy tables, and the visuals of their status effects.
#pragma once

namespace Content {

// "Buckets/EnemyBucket", "Buckets/DebuffBucket", and for the menus each kind's "Enemies/<kind>_IconRender".
void RegisterEnemies();

}  // namespace Content
