// For the parts of the menus that follow a finger themselves instead of waiting for pointer events.
#pragma once

#include "engine/canvas/event_system.h"
#include "engine/core/scene_object.h"

// The topmost interface object under a screen point; null when there is none.
inline SceneObject* ObjectUnder(Vec2 screenPoint) {
  const std::vector<SceneObject*> hits = EventSystem::Raycast(screenPoint);
  return hits.empty() ? nullptr : hits.front();
}

// Whether a finger has come too far to be a tap.
inline bool IsDrag(Vec2 start, Vec2 now) {
  constexpr float kSquaredPixels = 40;
  const Vec2 way = now - start;
  return way.x * way.x + way.y * way.y > kSquaredPixels;
}
