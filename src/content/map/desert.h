// The canyon that the machines come down: its floor, its cliffs and what lies about.
#pragma once

#include "engine/core/scene_object.h"

namespace Content {

// Nothing higher than a pebble stands in the lane itself.
void BuildDesert(SceneObject& object);

}  // namespace Content
