// The base of a component that is created on first use, on an object of its own.
#pragma once

#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "foundation/helpers/type_name.h"

namespace Ostrel {

template <class T>
class Singleton : public Component {
 public:
  // A new one, on an object named after T, when there is none or the last one has been destroyed.
  static T& Instance() {
    Ref<T>& instance = InstanceOf<T>();
    if (!instance) {
      // Inactive until it is stored, so that its own OnCreate may already ask for it.
      SceneObject& holder = SceneObject::Create(FullTypeName(typeid(T)));
      holder.SetActive(false);
      instance = holder.Add<T>();
      holder.SetActive(true);
    }
    return *instance;
  }
};

}  // namespace Ostrel
