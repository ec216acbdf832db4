// The ten weapons' templates: their reach, their eye for bosses and the effects that they set off.
#pragma once

namespace Content {

// "Buckets/WeaponBucket", and the buckets of the projectiles and lingering effects that its weapons use.
void RegisterWeapons();

}  // namespace Content
