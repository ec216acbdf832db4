/*
 * Answers where a point falls on the screen and what a camera can see, building a fresh Viewpoint
 * on each call so that changed settings count at once. A camera stays listed in the world's
 * RenderSystem from creation to destruction, even while disabled, so Main has to test each one.
 */
#include "engine/render/camera.h"

#include "engine/render/render_system.h"
#include "engine/render/viewpoint.h"

inline namespace Engine {

Camera* Camera::Main() {
  Camera* main = nullptr;
  WorldState<RenderSystem>().cameras.ForEach([&](Camera& camera) {
    if (!main && camera.isActiveAndEnabled() && camera.drawsToScreen()) main = &camera;
  });
  return main;
}

Vec3 Camera::WorldToScreenPoint(Vec3 point) const {
  const Viewpoint view(*this);
  const Vec3 offset = point - view.eye;
  const float distance = glm::dot(offset, view.forward);
  if (distance == 0) return {};

  // The view's edges land on -1 and 1 at any distance. A point behind the camera comes out
  // mirrored, with a negative z.
  const Vec2 across =
      Vec2(glm::dot(offset, view.right), glm::dot(offset, view.up)) / (view.halfView * distance);
  return {(across + 1.0f) * 0.5f * Vec2(Screen::Width(), Screen::Height()), distance};
}

std::array<Plane, 6> Camera::ViewPlanes() const { return Viewpoint(*this).Planes(); }

float Camera::aspect() const {
  const Vec2 size = targetTexture ? Vec2(targetTexture->width(), targetTexture->height())
                                  : Vec2(Screen::Width(), Screen::Height());
  return std::max(size.x, 1.0f) / std::max(size.y, 1.0f);
}

Vec2 Camera::halfView() const {
  const float ratio = aspect();
  // With 90 degrees, an aspect of 0.5 and a minimum of 1, half the width is 1 and half the height
  // 2.
  const float halfWidth = std::tan(fieldOfView * kDegreesToRadians / 2) * std::max(ratio, minimumAspect);
  return {halfWidth, halfWidth / ratio};
}

void Camera::OnCreate() { WorldState<RenderSystem>().cameras.Add(*this, place_); }
void Camera::OnDestroy() { WorldState<RenderSystem>().cameras.Remove(place_); }

}  // namespace Engine
