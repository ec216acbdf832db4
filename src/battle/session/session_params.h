// Everything that a battle starts from.
#pragma once

#include <string>

#include "battle/session/spawn_line.h"
#include "engine/core/ref.h"
#include "foundation/csv/sheet.h"
#include "script/balance/balance_provider.h"

class MapScene;
class WallGraphicController;

namespace Game {

namespace Player {

// The live battle reads only the start health; the rest serves the scripted engine.
struct PlayerParameters {
  Vec3 Position;
  Vec3 WallSize;
  std::string ProgressionRuleFile;
  int StartHealth = 0;
  Ref<Balance::IProvider> LoadoutProvider;
};

}  // namespace Player

struct SessionParams {
  Game::SpawnLine SpawnLine;
  Ref<::MapScene> MapScene;
  int StageNumber = 0;
  const CSV::Sheet* StageSheet = nullptr;  // read only while the battle begins
  Player::PlayerParameters PlayerData;
  Ref<::WallGraphicController> WallGraphicController;
};

}  // namespace Game
