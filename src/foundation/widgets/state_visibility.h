// The two ways in which a widget switches the objects that stand for its states.
#pragma once

#include "engine/core/scene_object.h"

namespace Ostrel::Utils {

// In scale mode a hidden object stays active, with no width, so that its animations and routines go on.
inline void SetStateVisible(SceneObject& stateObject, bool visible, bool scaleMode) {
  if (scaleMode) {
    stateObject.SetLocalScale({visible ? 1 : 0, 1, 1});
  } else {
    stateObject.SetActive(visible);
  }
}

}  // namespace Ostrel::Utils
