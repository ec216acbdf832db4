// How a surface is shaded and blended, and the values that one renderer may vary.
#pragma once

#include <string_view>

#include "engine/core/resources.h"
#include "engine/math/math.h"
#include "engine/render/texture.h"

inline namespace Engine {

enum class Shading { Lit, Unlit };
// Opaque surfaces are drawn first. The others show from both sides and write no depth.
enum class Blend { Opaque, Alpha, Additive };

struct Material {
  // White and shared: the mesh's own colours under the scene's light, and the two see-through kinds.
  static Asset<Material> Lit();
  static Asset<Material> Translucent();
  static Asset<Material> Additive();

  Shading shading = Shading::Lit;
  Blend blend = Blend::Opaque;
  Color color;
  Color damageColor = Color::White().WithAlpha(0.7f);  // of a hit's flash; its alpha is how much it covers
  Asset<Texture> mainTexture;                          // "_MainTex"; none is white
  Vec2 mainTextureScale{1};
  Vec2 mainTextureOffset;
  int order = 0;  // among see-through surfaces, lower is drawn first: shadows and ground marks are negative
};

// Renderers that share a mesh and a material are drawn in one call, whatever these are.
struct MaterialProperties {
  // By the names "_DamageBlend" and "_TreadSpeed"; any other is ignored, and reads as 0.
  void SetFloat(std::string_view name, float value);
  float GetFloat(std::string_view name) const;

  Color tint;
  float damageBlend = 0;  // 1 is the flash of a hit
  float treadSpeed = 0;
};

}  // namespace Engine
