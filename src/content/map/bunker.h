// The roof behind the wall, with its turrets, its door and the commander who comes out of it.
#pragma once

#include "engine/core/scene_object.h"

namespace Content {

void BuildBunker(SceneObject& object);

// The two templates that appear with a battle.
void BuildDoorLight(SceneObject& root);
void BuildIngameCommander(SceneObject& root);

}  // namespace Content
