// Where a camera stands and what it can see from there, worked out once for many questions.
#pragma once

#include <array>

#include "engine/math/math.h"

inline namespace Engine {

class Camera;
class SceneObject;

struct Viewpoint {
  // In the world, or in the space of the camera's subject when it has one.
  explicit Viewpoint(const Camera& camera);

  // To clip space, with depth from -1 to 1.
  Mat4 ViewProjection() const;
  // Left, right, bottom, top, near and far, their normals pointing into the view.
  std::array<Plane, 6> Planes() const;

  Vec3 eye;
  Vec3 right;
  Vec3 up;
  Vec3 forward;
  Vec2 halfView;
  float nearClip;
  float farClip;
};

// The pose of `object` in the space of its ancestor `space`. It is composed from local poses, so it holds
// even where the ancestor is scaled to nothing.
Mat4 MatrixWithin(const SceneObject& object, const SceneObject& space);

}  // namespace Engine
