// The white flash of a hit, on an enemy or on the wall.
#pragma once

#include <span>

#include "engine/core.h"
#include "engine/render/renderer.h"

// `meshes` must belong to the component that runs the routine. Of overlapping flashes, the first to end ends
// all.
inline Routine DmgFlashRoutine(std::span<const Ref<MeshRenderer>> meshes) {
  constexpr float kFlashSeconds = 0.15f;
  for (const auto& mesh : meshes) mesh->properties.damageBlend = 1;
  co_await Seconds(kFlashSeconds);
  for (const auto& mesh : meshes) mesh->properties.damageBlend = 0;
}
