// The one texture that every particle and trail is drawn from.
#pragma once

#include "engine/math/math.h"
#include "engine/render/particle_system.h"
#include "engine/render/texture.h"

inline namespace Engine {

namespace EffectAtlas {

// White shapes, premultiplied. The long ones lie along v.
Texture Paint();

Rect CellOf(ParticleEffect::Look look);
// The cross-section of a trail, along u.
Rect RibbonCell();

}  // namespace EffectAtlas

}  // namespace Engine
