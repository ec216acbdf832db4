/*
 * Checks that a camera maps world points to pixels and view planes consistently, here on a screen
 * of 540 by 960 with depth as z, and which camera counts as the main one.
 */
#include "engine/render/camera.h"

#include "support/world_test.h"

namespace {

using CameraTest = WorldTest;

TEST_F(CameraTest, ScreenPointsAndViewPlanesAgree) {
  auto& camera = SceneObject::Create("Camera").Add<Camera>();
  camera.object().SetPosition({0, 0, 10});
  camera.object().SetEulerAngles({0, 180, 0});
  camera.fieldOfView = 90;

  // Looking along -z, the world's +x is on the left.
  const Vec3 topLeft{10 * camera.aspect(), 10, 0};
  EXPECT_THAT(camera.WorldToScreenPoint({0, 0, 0}), IsNear(Vec3(270, 480, 10)));
  EXPECT_THAT(camera.WorldToScreenPoint(topLeft), IsNear(Vec3(0, 960, 10)));
  EXPECT_LT(camera.WorldToScreenPoint({0, 0, 11}).z, 0);

  const auto planes = camera.ViewPlanes();
  EXPECT_NEAR(planes[0].DistanceTo(topLeft), 0, 1e-4f);
  EXPECT_NEAR(planes[3].DistanceTo(topLeft), 0, 1e-4f);
  for (const Plane& plane : planes) EXPECT_GT(plane.DistanceTo({0, 0, 0}), 0);

  // The screen's aspect falls to 540 / 1200 = 0.45, below the minimum of 0.5625, so the width is
  // held and the view grows taller: half its height at depth 10 is 5.625 / 0.45 = 12.5, and y =
  // 600 + 600 * 10 / 12.5 = 1080.
  camera.minimumAspect = camera.aspect();
  world().platform.screenHeight = 1200;
  EXPECT_THAT(camera.WorldToScreenPoint(topLeft), IsNear(Vec3(0, 1080, 10)));
}

TEST_F(CameraTest, TheMainCameraIsTheFirstEnabledOneOnTheScreen) {
  // A camera that draws to a texture is passed over, even as the only one.
  SceneObject::Create("Preview").Add<Camera>().targetTexture = std::make_shared<RenderTexture>(8, 8);
  EXPECT_EQ(Camera::Main(), nullptr);

  auto& first = SceneObject::Create("First").Add<Camera>();
  auto& second = SceneObject::Create("Second").Add<Camera>();
  EXPECT_EQ(Camera::Main(), &first);
  first.SetEnabled(false);
  EXPECT_EQ(Camera::Main(), &second);
  second.object().DestroyImmediate();
  EXPECT_EQ(Camera::Main(), nullptr);
}

}  // namespace
