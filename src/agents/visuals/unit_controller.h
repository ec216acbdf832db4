// A mirror that is sized to its agent's body, and collects the agent's events for the next frame to show.
#pragma once

#include <set>
#include <string>

#include "agents/visuals/controller_base.h"

enum class GfxEvent { FiredWeapon, EnteredRange, LeftRange, Died, TookDamage, ReachedTarget };

class UnitController : public ControllerBase {
 public:
  void OnEvent(Game::Objects::Event evt);
  void OnAction(const std::string& actionName);
  // True, once, when it has happened since it was last consumed.
  bool TryConsumeGfxEvent(GfxEvent evt) { return frameEvents_.erase(evt) > 0; }
  // A box is filled on every axis; a sphere keeps the model's proportions.
  void RescaleGraphics(const Game::Objects::Agent& agent);

  bool ignoreRescaling = false;
  // In place of the measured size.
  bool useCustomBounds = false;
  Vec3 customBounds{1};

  int MaxHealth = 100;
  int CurrentHealth = 100;
  float MovementSpeed = 1;

 protected:
  void OnAgentAssigned(Game::Objects::Agent& agent) override;
  void OnAgentRemoved(Game::Objects::Agent& agent) override;
  virtual void OnEnterPlay() {}

 private:
  std::set<GfxEvent> frameEvents_;
};
