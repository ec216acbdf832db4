// Keeps one mirror object for each agent, chosen by the agent's type and pool index.
#pragma once

#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "agents/agent.h"
#include "battle/session/map_scene.h"
#include "foundation/assets/buckets.h"

// A type is shown by the template named after its second segment: Enemy.Walker by "Walker". An agent without
// a template is simply not shown.
class GraphicsObjectPool {
 public:
  using Agent = Game::Objects::Agent;

  GraphicsObjectPool(std::string baseName, MapScene* map, bool enableShadows, bool verboseLog)
      : mapScene(map),
        HasBlobShadows(enableShadows),
        VerboseLog(verboseLog),
        baseName_(std::move(baseName)) {}

  // Adds the bucket's templates, in place of any of the same names. False for a missing or empty bucket.
  bool Load(const Asset<Ostrel::Utils::PrefabBucket>& bucket);
  // Makes that many objects for each dotted type ahead of need.
  void PreAllocate(const std::map<std::string, int>& counts);
  // Destroys the objects; the templates stay.
  void ClearAll();

  // Made now when the type has too few.
  SceneObject* GetSceneObject(const Agent& agent);
  void SpawnGraphics(Agent& agent);
  void DespawnGraphics(const Agent& agent);

  // For whatever draws the shadows.
  Ref<MapScene> mapScene;
  bool HasBlobShadows;
  // Also logs the growth of the pool, and agents that have no template.
  bool VerboseLog;

 private:
  Asset<ObjectTemplate> TemplateOf(Game::Zamber::Symbol type) const;
  SceneObject* Instantiate(Game::Zamber::Symbol type) const;
  static SceneObject& Instantiate(const ObjectTemplate& prefab, std::string name);

  std::string baseName_;
  std::unordered_map<std::string, Asset<ObjectTemplate>> prefabs_;
  std::map<std::string, std::vector<Ref<SceneObject>>> preLoaded_;
};
