#include "agents/physics/interaction_layers.h"

#include <fmt/format.h>

#include "foundation/text/strings.h"

namespace Game::Physics {

void InteractionLayers::Reset() {
  *this = {};
  for (int layer = DefaultLayer; layer < kCapacity; ++layer) {
    SetInteraction(layer, layer, true);
    SetInteraction(DefaultLayer, layer, true);
  }
}

int InteractionLayers::CreateLayer(std::string_view layerName) {
  const std::string name = ToLower(layerName);
  if (std::ranges::count(layerNames_, std::optional(name)) > 0) return FindLayer(name);

  const int layer = FindFreeLayerIndex();
  if (layer != NoneLayer) layerNames_[layer] = name;
  return layer;
}

int InteractionLayers::FindLayer(std::string_view layerName) const {
  const auto found = std::ranges::find(layerNames_, std::optional(ToLower(layerName)));
  return found != layerNames_.end() ? found - layerNames_.begin() : NoneLayer;
}

int InteractionLayers::FindFreeLayerIndex() const {
  for (int layer = DefaultLayer; layer < kCapacity; ++layer) {
    if (!layerNames_[layer]) return layer;
  }
  return NoneLayer;
}

std::optional<std::string> InteractionLayers::FindLayerName(int layer) const {
  return layer < kCapacity ? layerNames_[std::max(layer, NoneLayer)] : std::nullopt;
}

int InteractionLayers::CreateMask(std::span<const std::string> layers) const {
  int mask = 0;
  for (const std::string& name : layers) mask |= FindLayer(name);
  return mask;
}

std::string InteractionLayers::IntoString() const {
  std::string text = "InteractionLayers:\n";
  for (int a = kCapacity - 1; a >= 0; --a) {
    for (int b = a; b < kCapacity; ++b) text += fmt::format("{} & {} = {:d}\n", a, b, Interacts(a, b));
  }
  return text;
}

}  // namespace Game::Physics
