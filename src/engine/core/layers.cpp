/*
 * Numbers layers by name in order of first request, from a list in the world's state that opens
 * with the two fixed layers.
 */
#include "engine/core/layers.h"

#include <stdexcept>

#include "engine/core/world.h"

inline namespace Engine {
namespace {

struct LayerNames {
  std::vector<std::string> names = {"Default", "UI"};
};

}  // namespace

int Layers::Named(std::string_view name) {
  auto& names = WorldState<LayerNames>().names;
  // An unknown name gives the list's size, so 32 means new and full.
  const auto layer = std::ranges::find(names, name) - names.begin();
  if (layer == kCount) throw std::length_error("No layer is left for " + std::string(name));
  if (layer == std::ssize(names)) names.emplace_back(name);
  return static_cast<int>(layer);
}

std::string Layers::NameOf(int layer) {
  const auto& names = WorldState<LayerNames>().names;
  return layer >= 0 && layer < std::ssize(names) ? names[layer] : "";
}

}  // namespace Engine
