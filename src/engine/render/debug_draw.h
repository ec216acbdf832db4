// Shapes that show a developer what a simulation holds. Each is drawn in this frame only.
#pragma once

#include "engine/math/color.h"
#include "engine/math/math.h"

inline namespace Engine {

namespace DebugDraw {

// The colour of the shapes that follow; white at first.
void SetColor(Color color);
void Sphere(Vec3 center, float radius);
void WireCube(Vec3 center, Vec3 size);

}  // namespace DebugDraw

}  // namespace Engine
