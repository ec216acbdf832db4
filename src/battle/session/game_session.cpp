/*
 * Couples one battle to the map, the wall graphics, the HUD and the time scale. Start() gathers
 * what the battle needs and begins the inner session, which calls back into OnSessionBegun() and,
 * at its end, OnSessionEnded(). That last callback clears the running flag, and Update() then
 * passes no more steps on.
 */
#include "battle/session/game_session.h"

#include "battle/hud/hud_controller.h"
#include "battle/session/game_session_manager.h"
#include "battle/session/map_scene.h"
#include "battle/visuals/wall_graphic_controller.h"
#include "player/profile/player_profile.h"
#include "player/stages/stage_sheets.h"

GameSession::GameSession(MapScene& mapScene, std::shared_ptr<IDebugRenderer> debugRenderer, float gameSpeed)
    : map_(mapScene), debugDraw_(std::move(debugRenderer)), gameSpeed_(gameSpeed) {
  Time::SetScale(gameSpeed);
}

bool GameSession::Start(int stageNumber) {
  // Must come before MakeParams(), which copies the positions measured here.
  map_->RefreshMapInfo();
  wallGraphics_ = Scenes::FindFirst<WallGraphicController>();
  if (wallGraphics_) wallGraphics_->Init(kWallStartHealth);

  // Begin() notifies its listeners before it returns, so joining later would miss
  // OnSessionBegun().
  session.AddListener(*this);
  isRunning_ = session.Begin(MakeParams(stageNumber));
  return isRunning_;
}

Game::SessionParams GameSession::MakeParams(int stageNumber) const {
  return {.SpawnLine = map_->SpawnLine,
          .MapScene = map_,
          .StageNumber = stageNumber,
          .StageSheet = StageSheets::Get(stageNumber),
          .PlayerData = {.Position = map_->PlayerWallPosition,
                         .WallSize = map_->PlayerWallSize,
                         .ProgressionRuleFile = GameSessionManager::WeaponProgressionPath,
                         .StartHealth = kWallStartHealth,
                         .LoadoutProvider = Ostrel::PlayerProfile::instance().inventory.get()},
          .WallGraphicController = wallGraphics_};
}

void GameSession::Update() {
  if (isRunning_) session.Update();
}

void GameSession::SetPaused(bool paused) {
  isPaused_ = paused;
  // gameSpeed_ survives the pause, so resuming brings back the speed chosen last.
  Time::SetScale(paused ? 0 : gameSpeed_);
}

void GameSession::SetFastForward(bool enabled) {
  gameSpeed_ = enabled ? kFastForwardSpeed : 1;
  // A scale of 0 means paused: the new speed is then only stored, and SetPaused(false) applies it.
  if (Time::Scale() != 0) Time::SetScale(gameSpeed_);
}

void GameSession::OnSessionBegun(Game::NewPlayer::Player&, Game::Stage&) {
  if (HUDController* hud = HUDController::instance()) hud->Setup(*this);
}

void GameSession::OnSessionEnded() {
  if (map_) map_->ClearShadowedObjects();
  if (debugDraw_) debugDraw_->ClearAgents();
  if (HUDController* hud = HUDController::instance()) hud->TearDown();
  if (wallGraphics_) wallGraphics_->ResetMeshes();
  isRunning_ = false;
  // Allowed in the middle of a notification, because the session walks a copy of its list.
  session.RemoveListener(*this);
}
