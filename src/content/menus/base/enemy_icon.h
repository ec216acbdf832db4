// The framed, live picture of an enemy.
#pragma once

#include "content/ui/kit.h"
#include "menus/intel/enemy_icon.h"

namespace Content {

inline constexpr Vec2 kEnemyIconSize{200, 200};

// Makes `root` an icon of kEnemyIconSize; it looks right at any square size.
Widget<Ostrel::EnemyIcon> BuildEnemyIcon(SceneObject& root);
// The same as a template, for lists that are filled as the game runs.
Asset<ObjectTemplate> EnemyIconTemplate();

}  // namespace Content
