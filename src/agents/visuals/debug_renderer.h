// Shows a developer the agents that a host has listed, as plain shapes in the colour of their type.
#pragma once

#include <vector>

#include "agents/agent.h"
#include "battle/session/debug_renderer_interface.h"
#include "engine/math/color.h"

class DebugRenderer final : public IDebugRenderer {
 public:
  using Agent = Game::Objects::Agent;

  // An agent that is listed twice is drawn twice.
  void AddAgent(Agent& agent) { agents_.emplace_back(agent); }
  void RemoveAgent(const Agent& agent);
  void ClearAgents() override { agents_.clear(); }

  // For this frame; inactive agents are passed over.
  void DrawAgents() override;
  static void DrawAgent(const Agent& agent);
  static Color GetColor(const Agent& agent);

 private:
  std::vector<Ref<Agent>> agents_;
};
