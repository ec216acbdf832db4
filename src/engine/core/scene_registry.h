// The scenes of a world: how each is built, which are loaded, and the loads and unloads under way.
#pragma once

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/scene.h"
#include "engine/core/world.h"

inline namespace Engine {

class SceneRegistry final : public System {
 public:
  SceneRegistry();

  void Register(std::string name, Scenes::Builder build) { builders_[std::move(name)] = std::move(build); }
  Scene* Load(std::string_view name);
  std::shared_ptr<SceneOperation> LoadAsync(std::string_view name);
  std::shared_ptr<SceneOperation> UnloadAsync(std::string_view name);
  void DestroyAllObjects();

  Scene* Find(std::string_view name) const;
  Scene& active();
  bool SetActive(std::string_view name);
  std::vector<SceneObject*> Roots() const;
  // Holds the objects that no unload destroys.
  Scene& kept() { return kept_; }

  void OnPhase(Phase phase) override;

 private:
  struct Pending {
    Ref<Scene> scene;
    std::shared_ptr<SceneOperation> operation = std::make_shared<SceneOperation>();
  };

  Scene* AddScene(std::string_view name);
  void Build(Scene& scene);
  void Unload(Scene& scene);
  void AdvanceLoads();

  std::map<std::string, Scenes::Builder, std::less<>> builders_;
  std::vector<std::unique_ptr<Scene>> scenes_;
  Scene kept_;
  Ref<Scene> active_;
  std::deque<Pending> loads_;
  std::vector<Pending> unloads_;
};

}  // namespace Engine
