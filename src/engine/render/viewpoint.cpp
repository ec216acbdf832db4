/*
 * Turns a camera's pose into an eye and three unit axes, from which the projection and the clip
 * planes are both derived. Normalizing the axes keeps the object's scale out of the view.
 */
#include "engine/render/viewpoint.h"

#include "engine/render/camera.h"

inline namespace Engine {
namespace {

Mat4 PoseOf(const Camera& camera) {
  const SceneObject& object = camera.object();
  if (!camera.subject) return object.worldMatrix();
  // A camera outside its subject has its local pose taken as if the subject were its parent.
  return object.IsWithin(*camera.subject) ? MatrixWithin(object, *camera.subject) : object.localMatrix();
}

}  // namespace

Viewpoint::Viewpoint(const Camera& camera)
    : halfView(camera.halfView()), nearClip(camera.nearClip), farClip(camera.farClip) {
  const Mat4 pose = PoseOf(camera);
  right = Normalized(Vec3(pose[0]));
  up = Normalized(Vec3(pose[1]));
  forward = Normalized(Vec3(pose[2]));
  eye = pose[3];
}

Mat4 Viewpoint::ViewProjection() const {
  const auto along = [&](Vec3 axis) { return Vec4(axis, -glm::dot(axis, eye)); };
  const float range = farClip - nearClip;
  // After the division by the distance along forward, near gives -1 and far 1: with clips 1 and 3,
  // distance 3 gives (3 * 2 - 3) / 3 = 1.
  const Vec4 depth =
      along(forward) * ((farClip + nearClip) / range) - Vec4(0, 0, 0, 2 * farClip * nearClip / range);
  return glm::transpose(Mat4(along(right) / halfView.x, along(up) / halfView.y, depth, along(forward)));
}

std::array<Plane, 6> Viewpoint::Planes() const {
  const auto through = [](Vec3 point, Vec3 inwards) {
    const Vec3 normal = Normalized(inwards);
    return Plane{normal, -glm::dot(normal, point)};
  };
  return {through(eye, forward * halfView.x + right), through(eye, forward * halfView.x - right),
          through(eye, forward * halfView.y + up),    through(eye, forward * halfView.y - up),
          through(eye + forward * nearClip, forward), through(eye + forward * farClip, -forward)};
}

// Climbs the parents until it meets `space`, so `object` must be `space` or lie below it.
Mat4 MatrixWithin(const SceneObject& object, const SceneObject& space) {
  if (&object == &space) return Mat4(1);
  return MatrixWithin(*object.parent(), space) * object.localMatrix();
}

}  // namespace Engine
