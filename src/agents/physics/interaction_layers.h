// The named collision layers, and for each pair of them whether their bodies can touch.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace Game::Physics {

// Names ignore letter case. No two layers interact before the first Reset.
class InteractionLayers {
 public:
  static constexpr int kCapacity = 16;
  static constexpr int NoneLayer = 0;
  static constexpr int DefaultLayer = 1;
  static constexpr std::uint32_t NoneMask = 0;
  static constexpr std::uint32_t AllLayersMask = 0xFFFFFFFF;

  // Leaves only "none" and "default". From then on every layer but "none" touches itself and "default".
  void Reset();

  // All three give NoneLayer when there is no such layer, or no room for one.
  int CreateLayer(std::string_view layerName);
  int FindLayer(std::string_view layerName) const;
  int FindFreeLayerIndex() const;
  // None for an index that no layer has; a negative one reads as NoneLayer.
  std::optional<std::string> FindLayerName(int layer) const;

  // Combines the indices themselves, not a bit for each: layers 2 and 3 give 3.
  int CreateMask(std::span<const std::string> layers) const;
  template <std::convertible_to<std::string_view>... Names>
  int CreateMask(const Names&... layers) const {
    return (FindLayer(layers) | ...);
  }

  // The place of a pair in a triangular table. All the pairs with NoneLayer share place 0.
  static constexpr int InteractionIndex(int layerA, int layerB) {
    const int low = std::min(layerA, layerB);
    const int high = std::max(layerA, layerB);
    return low > 0 ? low + high * (high - 1) / 2 : 0;
  }

  void SetInteraction(int layerA, int layerB, bool enabled) {
    interactionMatrix_.at(InteractionIndex(layerA, layerB)) = enabled;
  }
  bool Interacts(int layerA, int layerB) const {
    return interactionMatrix_.at(InteractionIndex(layerA, layerB));
  }
  float InteractionFactor(int layerA, int layerB) const { return Interacts(layerA, layerB) ? 1 : 0; }
  // Bit b is set when the layer interacts with layer b: the same answers as Interacts, for a caller that asks
  // them of one layer over and over.
  std::uint32_t InteractionRow(int layer) const {
    std::uint32_t row = 0;
    for (int other = 0; other < kCapacity; ++other) row |= Interacts(layer, other) ? 1u << other : 0;
    return row;
  }

  std::string IntoString() const;

 private:
  std::array<std::optional<std::string>, kCapacity> layerNames_{"none", "default"};
  std::array<bool, (kCapacity + 1) * kCapacity / 2> interactionMatrix_{};
};

}  // namespace Game::Physics
