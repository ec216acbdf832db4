// What a battle asks of the scripted engine's debug renderer, which lives in a layer above it.
#pragma once

#include <functional>
#include <memory>

#include "engine/core/world.h"

class IDebugRenderer {
 public:
  using Factory = std::function<std::shared_ptr<IDebugRenderer>()>;

  // Set it before the session manager is created; while it is empty, battles run without a renderer.
  static Factory& factory() { return WorldState<Factory>(); }

  virtual ~IDebugRenderer() = default;

  virtual void ClearAgents() = 0;
  virtual void DrawAgents() = 0;
};
