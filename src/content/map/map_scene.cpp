#include "content/map/map_scene.h"

#include "battle/session/game_session_manager.h"
#include "battle/session/map_scene.h"
#include "battle/visuals/game_camera.h"
#include "battle/visuals/wall_graphic_controller.h"
#include "engine/render/mesh_builder.h"

namespace Content {
namespace {

constexpr int kDamageStages = 4;
constexpr Vec3 kSpawnLeft{3.8f, 0.5f, -22};
constexpr Vec3 kSpawnRight{-3.8f, 0.5f, -22};

void AddBox(SceneObject& object, Vec3 size, Vec3 at, Color color) {
  object.Add<MeshRenderer>(MakeAsset(MeshBuilder().Box(size, color, {.at = at}).Build()));
}

SceneObject& AddWall(SceneObject& map) {
  SceneObject& wall = map.AddChild("Wall");
  SceneObject& stages = wall.AddChild("Stages");
  for (int stage = 1; stage <= kDamageStages; ++stage) {
    const float height = 0.3f * static_cast<float>(stage);
    AddBox(stages.AddChild(fmt::format("Stage{}", stage)), {10, height, 1}, {0, height / 2, 0},
           Color::Hex(0x8892a6));
  }
  wall.Add<WallGraphicController>();
  return wall;
}

SceneObject& AddMarker(SceneObject& map, std::string name, Vec3 position) {
  SceneObject& marker = map.AddChild(std::move(name));
  marker.SetLocalPosition(position);
  return marker;
}

void AddCamera(Scene& scene) {
  SceneObject& object = scene.AddRoot("Camera");
  object.SetLocalPosition({0, 21, 12});
  object.LookAt({0, 0, -6});
  Camera& camera = object.Add<Camera>();
  camera.fieldOfView = 46;
  camera.minimumAspect = 9.0f / 16;
  camera.backgroundColor = Color::Hex(0x3a2f45);
  object.Add<GameCamera>();
}

void BuildMap(Scene& scene) {
  SceneObject& root = scene.AddRoot("Map");
  AddBox(root.AddChild("Ground"), {60, 1, 80}, {0, -0.5f, -15}, Color::Hex(0xb98a5e));

  MapScene& map = root.Add<MapScene>();
  map.playerWall = AddWall(root);
  map.spawnLineLeft = AddMarker(root, "SpawnLeft", kSpawnLeft);
  map.spawnLineRight = AddMarker(root, "SpawnRight", kSpawnRight);
  map.blobShadowMaterial = Resources::Load<Material>(GameSessionManager::BlobShadowMaterialPath);
  AddCamera(scene);
}

}  // namespace

void RegisterMap() {
  Resources::Register(GameSessionManager::BlobShadowMaterialPath, [] {
    return Material{.shading = Shading::Unlit, .blend = Blend::Alpha, .color = {0, 0, 0, 0.2f}, .order = -1};
  });
  Scenes::Register("MapScene", BuildMap);
}

}  // namespace Content
