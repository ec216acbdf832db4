/*
 * Assembles the battle map and makes it available by name. RegisterMap files builders under names
 * and paths, and BuildMap runs as the builder of the scene "MapScene". BuildMap loads its shadow
 * material from the very path that RegisterMap registers, so the registration has to come first.
 */
#include "content/map/map_scene.h"

#include "battle/session/game_session_manager.h"
#include "battle/session/map_scene.h"
#include "content/map/battle_camera.h"
#include "content/map/bunker.h"
#include "content/map/desert.h"
#include "content/map/layout.h"
#include "content/map/wall.h"

namespace Content {
namespace {

using namespace MapLayout;

Material BlobShadow() {
  constexpr int kPixels = 32;
  Texture blob(kPixels, kPixels);
  for (int y = 0; y < kPixels; ++y) {
    for (int x = 0; x < kPixels; ++x) {
      // Pixel centres are mapped to -1..1 and measured from the middle. The outermost centres lie
      // at 0.5 / 16 - 1 = -0.97, past the 0.95 where the fade ends, so the texture's border is
      // fully transparent and the blob shows no square edge.
      const float out = Length((Vec2(x, y) + 0.5f) * (2.0f / kPixels) - 1.0f);
      blob.pixels[y * kPixels + x] =
          Color::White().WithAlpha(1 - glm::smoothstep(0.45f, 0.95f, out)).Packed();
    }
  }
  return {.shading = Shading::Unlit,
          .blend = Blend::Alpha,
          .color = Color::Hex(0x40264f, 0.5f),
          .mainTexture = MakeAsset(std::move(blob)),
          .order = -1};
}

SceneObject& AddSpawnMarker(SceneObject& map, std::string name, float x) {
  SceneObject& marker = map.AddChild(std::move(name));
  marker.SetLocalPosition({x, kShotHeight, kSpawnZ});
  return marker;
}

void BuildMap(Scene& scene) {
  SceneObject& root = scene.AddRoot("Map");
  MapScene& map = root.Add<MapScene>();
  map.playerWall = root.AddChild("Wall");
  // Left takes the positive x, because +x is on the screen's left.
  map.spawnLineLeft = AddSpawnMarker(root, "SpawnLeft", kSpawnHalfWidth);
  map.spawnLineRight = AddSpawnMarker(root, "SpawnRight", -kSpawnHalfWidth);
  map.blobShadowMaterial = Resources::Load<Material>(GameSessionManager::BlobShadowMaterialPath);

  BuildWall(*map.playerWall);
  BuildBunker(root.AddChild("Bunker"));
  BuildDesert(root.AddChild("Desert"));
  AddBattleCamera(scene.AddRoot("Camera"));
}

}  // namespace

void RegisterMap() {
  Resources::Register(GameSessionManager::BlobShadowMaterialPath, BlobShadow);
  RegisterTemplate("Commander/CommanderIngame", BuildIngameCommander);
  RegisterTemplate("Map/DoorLight", BuildDoorLight);
  Scenes::Register("MapScene", BuildMap);
}

}  // namespace Content
