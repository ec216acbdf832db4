// What kind an agent is, and how one lies from another. The player's wall counts as a plane across the lane.
#pragma once

#include "agents/agent.h"

namespace Game::BoardUtils {

using Objects::Agent;

inline bool IsPlayer(const Agent& agent) { return agent.TypeName().Matches(0, "Player"); }
inline bool IsEnemy(const Agent& agent) { return agent.TypeName().Matches(0, "Enemy"); }
inline bool IsAttack(const Agent& agent) { return agent.TypeName().Matches(0, "Attack"); }
inline bool IsWeapon(const Agent& agent) { return agent.TypeName().Matches(0, "Weapon"); }

// Where `to` is; of the wall, the point straight ahead of `from`.
inline Vec3 GetPosition(const Agent& from, const Agent& to) {
  return IsPlayer(to) ? Vec3(from.Position().x, from.Position().y, to.Position().z) : to.Position();
}

inline Vec3 GetVector(const Agent& from, const Agent& to) { return GetPosition(from, to) - from.Position(); }

inline Vec3 GetDirection(const Agent& from, const Agent& to) {
  return IsPlayer(to) ? glm::sign(GetVector(from, to)) : Normalized(GetVector(from, to));
}

inline float GetDistance(const Agent& from, const Agent& to) { return Length(GetVector(from, to)); }
inline float GetDistanceSquared(const Agent& from, const Agent& to) { return SqrLength(GetVector(from, to)); }

}  // namespace Game::BoardUtils
