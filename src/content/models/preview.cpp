/*
 * Frames a model by measuring its mesh vertices along the camera's axes, then backing the camera
 * off until the larger half-extent and the margin fit the field of view. The fit is done once, so
 * later changes to the pose or the meshes do not alter it.
 */
#include "content/models/preview.h"

#include <limits>

#include "engine/render/renderer.h"
#include "engine/render/viewpoint.h"

namespace Content {
namespace {

constexpr float kFieldOfView = 20;
// Brighter than the battlefield, to stand out from navy panels.
constexpr Lighting kStudioLight{.keyDirection = {0.5f, -0.55f, 0.67f},
                                .keyColor = {0.78f, 0.68f, 0.54f},
                                .skyColor = {0.62f, 0.68f, 0.86f},
                                .groundColor = {0.42f, 0.42f, 0.56f}};

// The box around the subject's meshes, along the axes of a camera with that rotation.
Bounds BoundsAsSeen(SceneObject& subject, Quat rotation) {
  // Starts inside out, so that the first vertex sets both corners; the subject needs at least one.
  Vec3 min(std::numeric_limits<float>::max());
  Vec3 max = -min;
  for (const MeshRenderer* renderer : subject.GetAllInChildren<MeshRenderer>()) {
    // Turns but does not shift, so the box is measured from the subject's origin and its centre
    // can be rotated straight back.
    const Mat4 toView = glm::mat4_cast(glm::inverse(rotation)) * MatrixWithin(renderer->object(), subject);
    for (const Mesh::Vertex& vertex : renderer->mesh->vertices) {
      min = glm::min(min, TransformPoint(toView, vertex.position));
      max = glm::max(max, TransformPoint(toView, vertex.position));
    }
  }
  return Bounds::FromMinMax(min, max);
}

}  // namespace

Camera& AddPreviewCamera(SceneObject& subject, float pitch, float margin) {
  const Quat rotation = FromEuler({pitch, 0, 0});
  const Bounds seen = BoundsAsSeen(subject, rotation);
  const float reach = std::max(seen.extents.x, seen.extents.y) * (1 + margin);
  // Half the angle is 10 degrees, with a tangent of about 0.176, so a reach of 1.1 puts the camera
  // about 6.2 units from the box's centre.
  const float distance = reach / std::tan(kFieldOfView / 2 * kDegreesToRadians);

  SceneObject& object = subject.AddChild("Camera");
  object.SetLocalRotation(rotation);
  object.SetLocalPosition(rotation * (seen.center - kForward * distance));
  Camera& camera = object.Add<Camera>();
  camera.subject = subject;
  camera.fieldOfView = kFieldOfView;
  camera.backgroundColor = Color::Clear();
  camera.lighting = kStudioLight;
  return camera;
}

}  // namespace Content
