/*
 * Measures the wall and the spawn line from the objects placed in the scene, and passes enemies on
 * to the blob shadows. Without a shadow material, blobShadows stays empty and the shadow methods
 * do nothing.
 */
#include "battle/session/map_scene.h"

#include "foundation/helpers/scene_object_extensions.h"

namespace {

constexpr float kShadowLift = 0.05f;

}  // namespace

void MapScene::OnCreate() {
  // Must come first: FloorHeight() is derived from the wall measured here. A centre at y 2 with a
  // height of 4 puts the floor at 0.
  RefreshMapInfo();
  if (blobShadowMaterial) blobShadows.emplace(*blobShadowMaterial, FloorHeight() + kShadowLift);
}

// Late, so that a shadow lies where its enemy has walked to in this frame.
void MapScene::OnLateFrame() {
  if (blobShadows) blobShadows->Draw();
}

void MapScene::RefreshMapInfo() {
  const Bounds wall = Ostrel::Utils::SceneObjectExtensions::CalculateVisualBounds(*playerWall);
  PlayerWallPosition = wall.center;
  PlayerWallSize = wall.size();
  SpawnLine = {spawnLineLeft->position(), spawnLineRight->position()};
}

void MapScene::AddShadowedObject(Enemy& enemy) {
  if (blobShadows) blobShadows->AddShadowedObject(enemy);
}

void MapScene::RemoveShadowedObject(const Enemy& enemy) {
  if (blobShadows) blobShadows->RemoveShadowedObject(enemy);
}

void MapScene::ClearShadowedObjects() {
  if (blobShadows) blobShadows->Clear();
}
