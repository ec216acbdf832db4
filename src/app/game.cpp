#include "app/game.h"

#include "content/content.h"
#include "engine/core.h"

void InstallGame(const GameOptions&) { Content::RegisterAll(); }

void StartGame(const GameOptions& options) {
  InstallGame(options);
  Scenes::Load("LoadingScreen");
}
