// The wall that the machines attack, in its four states of repair.
#pragma once

#include "engine/core/scene_object.h"

namespace Content {

void BuildWall(SceneObject& object);

}  // namespace Content
