// The controller's list of layers of one kind.
#pragma once

#include <algorithm>
#include <string_view>
#include <vector>

#include "engine/core/scene_object.h"
#include "engine/core/world.h"

namespace Ostrel::Utils {

template <class Layer>
struct LayerList {
  static LayerList& Current() { return WorldState<LayerList>(); }

  std::vector<Ref<Layer>> entries;

  void Add(Layer& layer) {
    if (std::ranges::count(entries, &layer, &Ref<Layer>::get) == 0) entries.emplace_back(layer);
  }

  void Remove(const Layer& layer) { std::erase(entries, &layer); }

  // Drops the layers that went without saying so, and logs `message` when there were any.
  void Purge(std::string_view message = "Removed null layer") {
    if (std::erase(entries, nullptr) > 0) Log::Info(message);
  }

  // A copy, which is safe to walk while listeners add and remove layers.
  std::vector<Layer*> Living() const {
    std::vector<Layer*> living(entries.begin(), entries.end());
    std::erase(living, nullptr);
    return living;
  }

  template <class Predicate>
  Layer* FindByObject(Predicate matches) const {
    for (Layer* layer : entries) {
      if (layer && matches(layer->object())) return layer;
    }
    return nullptr;
  }

  Layer* Named(std::string_view name) const {
    return FindByObject([&](const SceneObject& object) { return object.name == name; });
  }

  template <class T>
  Layer* With() const {
    return FindByObject([](const SceneObject& object) { return object.Get<T>() != nullptr; });
  }

  template <class T>
  T* Script() const {
    const Layer* layer = With<T>();
    return layer ? layer->object().template Get<T>() : nullptr;
  }
};

}  // namespace Ostrel::Utils
