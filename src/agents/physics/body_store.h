// The state of every body, as parallel lists that the step walks by index.
#pragma once

#include <vector>

#include "engine/math/math.h"

namespace Game::Physics {

enum class BodyShape { None, Sphere, Box };

// A body's shape, with kTriggerBit set for a trigger.
enum class InternalShape { None, Sphere, Box, TriggerSphere = 0x8001, TriggerBox = 0x8002, Deleted = 0xF000 };

inline constexpr int kTriggerBit = 0x8000;
inline constexpr float kDefaultGravity = 9.8f;

constexpr InternalShape BodyShapeToInternal(BodyShape shape) {
  return shape == BodyShape::Sphere ? InternalShape::Sphere
         : shape == BodyShape::Box  ? InternalShape::Box
                                    : InternalShape::None;
}

struct BodyStore {
  int size() const { return static_cast<int>(shapes.size()); }
  // Only dynamic bodies move and look for partners: those with a mass of at most 10000.
  bool IsDynamic(int i) const { return inverseMasses[i] >= 0.0001f; }

  // Gives the index of a new slot, as Clear leaves one.
  int Append();
  // The body stays where it is, but no longer moves or touches anything.
  void Disable(int i);
  void Clear(int i);

  std::vector<Vec3> previousPositions;
  std::vector<Vec3> currentPositions;
  std::vector<float> inverseMasses;
  std::vector<float> compliances;
  std::vector<Vec3> velocities;
  std::vector<float> gravity;
  std::vector<Vec3> targetVelocities;
  std::vector<Vec4> sizes;  // a box's extents, and in w the bounding radius
  std::vector<InternalShape> shapes;
  std::vector<int> collisionLayer;
};

}  // namespace Game::Physics
