// Named object layers, by which cameras choose what to draw and colliders what to touch.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

inline namespace Engine {

// One bit a layer.
using LayerMask = std::uint32_t;

inline constexpr LayerMask kAllLayers = ~LayerMask{0};

namespace Layers {

inline constexpr int kCount = 32;
inline constexpr int kDefault = 0;  // "Default"
inline constexpr int kUI = 1;       // "UI"

// The layer of that name; a new name takes the next free layer.
int Named(std::string_view name);
// Empty for a layer that nobody has named.
std::string NameOf(int layer);

constexpr LayerMask MaskOf(int layer) { return LayerMask{1} << layer; }
inline LayerMask MaskOf(std::string_view name) { return MaskOf(Named(name)); }

}  // namespace Layers

}  // namespace Engine
