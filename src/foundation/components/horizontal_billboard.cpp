/*
 * Turns the object's forward against the main camera's, then drops the angle about X.
 */
#include "foundation/components/horizontal_billboard.h"

#include "engine/core/scene_object.h"
#include "engine/render/camera.h"
#include "foundation/helpers/vector_extensions.h"

void HorizontalBillboard::OnFrame() {
  const Camera* camera = Camera::Main();
  // Without a main camera the last rotation stays.
  if (!camera) return;
  const Quat facing = LookRotation(-camera->object().forward(), camera->object().up());
  object().SetEulerAngles(Ostrel::Utils::Vector3Extensions::WithX(ToEuler(facing), 0));
}
