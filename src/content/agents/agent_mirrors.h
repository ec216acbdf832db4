// The mirrors of the scripted engine's agents, dressed in the looks of the live battle.
#pragma once

namespace Content {

// The mirrors of the enemies, for a GraphicsObjectPool to load beside those of the attacks.
inline constexpr const char* kEnemyMirrorBucketPath = "Buckets/EnemyMirrorBucket";

// That bucket and "Buckets/AttackBucket". Each entry bears the second segment of the types that it shows.
void RegisterAgentMirrors();

}  // namespace Content
