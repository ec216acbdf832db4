// The map's own knowledge: where the wall stands, where enemies appear, and the floor that their shadows lie
// on.
#pragma once

#include <optional>

#include "battle/session/spawn_line.h"
#include "battle/visuals/blob_shadows.h"
#include "engine/core.h"

class MapScene final : public Component {
 public:
  void RefreshMapInfo();
  float FloorHeight() const { return PlayerWallPosition.y - PlayerWallSize.y * 0.5f; }

  void AddShadowedObject(Enemy& enemy);
  void RemoveShadowedObject(const Enemy& enemy);
  void ClearShadowedObjects();

  // The wall's meshes are measured in their own space, so they are modelled where they stand on the map.
  Ref<SceneObject> playerWall;
  Ref<SceneObject> spawnLineLeft;
  Ref<SceneObject> spawnLineRight;
  Asset<Material> blobShadowMaterial;  // none: no shadows

  Vec3 PlayerWallPosition;
  Vec3 PlayerWallSize{1};
  Game::SpawnLine SpawnLine{{10, 0, 10}, {-10, 0, 10}};
  std::optional<BlobShadows> blobShadows;

 protected:
  void OnCreate() override;
  void OnLateFrame() override;
};
