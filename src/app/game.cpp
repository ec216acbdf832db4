/*
 * Connects the game's layers and names its first scene, which is built in code. Installing only
 * registers things; starting also loads the loading screen, whose StartupRutine carries on from
 * there.
 */
#include "app/game.h"

#include "agents/visuals/debug_renderer.h"
#include "app/startup_rutine.h"
#include "content/content.h"
#include "content/loading/loading_view.h"
#include "engine/core.h"
#include "services/stand_ins/stand_ins.h"

namespace {

void BuildLoadingScreen(Scene& scene) {
  SceneObject& root = scene.AddRoot("LoadingScreen");
  const Content::LoadingView view = Content::BuildLoadingView(root);
  // StartupRutine writes to these references without checking them, so each must be set.
  auto& startup = root.Add<StartupRutine>();
  startup.canvasGroup = view.group;
  startup.loadingProgress = view.progress;
  startup.versionNum = view.version;
}

}  // namespace

void InstallGame(const GameOptions& options) {
  Content::RegisterAll();
  IDebugRenderer::factory() = [] { return std::make_shared<DebugRenderer>(); };
  Scenes::Register(StartupRutine::kSceneName, BuildLoadingScreen);
  // Startup waits for the services only up to a deadline, so stalled ones delay the boot but don't
  // block it.
  if (options.servicesOffline) StandIns::Current().SetBehaviour(StandIn::Behaviour::Stall);
}

void StartGame(const GameOptions& options) {
  InstallGame(options);
  // The scene is found by name, so it has to be registered before this.
  Scenes::Load(StartupRutine::kSceneName);
}
