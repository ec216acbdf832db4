// The guns on the bunker's roof. They only act the part: each kicks at the shots that pass below it.
#pragma once

#include "engine/core/scene_object.h"

namespace Content {

void BuildTurrets(SceneObject& object);

}  // namespace Content
