#include "content/content.h"

#include "content/enemies/enemies.h"
#include "content/map/map_scene.h"

namespace Content {

void RegisterAll() {
  RegisterMap();
  RegisterEnemies();
}

}  // namespace Content
