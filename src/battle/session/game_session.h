// A battle as the rest of the game handles it: started on the map, paused, sped up and stopped.
#pragma once

#include <memory>

#include "battle/session/debug_renderer_interface.h"
#include "battle/session/session.h"

class GameSession final : public Tracked, public Game::ISessionListener {
 public:
  static constexpr int kWallStartHealth = 3000;
  static constexpr float kFastForwardSpeed = 1.5f;

  // Sets the time scale at once.
  GameSession(MapScene& mapScene, std::shared_ptr<IDebugRenderer> debugRenderer, float gameSpeed);

  bool Start(int stageNumber);
  void Update();
  void Stop() { session.End(); }
  void SetPaused(bool paused);
  // Never ends a pause.
  void SetFastForward(bool enabled);

  bool IsRunning() const { return isRunning_; }
  bool isPaused() const { return isPaused_; }
  Game::NewPlayer::Player& Player() const { return session.Player(); }
  Game::Stage* Stage() const { return session.Stage(); }
  int StageNumber() const { return session.StageNumber(); }

  void OnSessionBegun(Game::NewPlayer::Player& player, Game::Stage& stage) override;
  void OnSessionEnded() override;

  Game::Session session;

 private:
  Game::SessionParams MakeParams(int stageNumber) const;

  Ref<MapScene> map_;
  std::shared_ptr<IDebugRenderer> debugDraw_;
  Ref<WallGraphicController> wallGraphics_;
  float gameSpeed_;
  bool isRunning_ = false;
  bool isPaused_ = false;
};
