// How each kind of projectile looks, the enemies' too.
#pragma once

namespace Content {

// "Buckets/ProjectileBucket".
void RegisterProjectiles();

}  // namespace Content
