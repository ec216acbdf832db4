/*
 * Keeps three stock materials in world state and gives access to two per-renderer values by name.
 * A name that matches neither constant falls through both tests, so it writes nothing and raises
 * no error.
 */
#include "engine/render/material.h"

#include "engine/core/world.h"

inline namespace Engine {
namespace {

constexpr std::string_view kDamageBlend = "_DamageBlend";
constexpr std::string_view kTreadSpeed = "_TreadSpeed";

// Each is made along with this state and handed out again on later calls, so renderers that ask
// for one kind hold an equal asset and can share a batch.
struct SharedMaterials {
  Asset<Material> lit = MakeAsset(Material{});
  Asset<Material> translucent = MakeAsset(Material{.shading = Shading::Unlit, .blend = Blend::Alpha});
  Asset<Material> additive = MakeAsset(Material{.shading = Shading::Unlit, .blend = Blend::Additive});
};

}  // namespace

Asset<Material> Material::Lit() { return WorldState<SharedMaterials>().lit; }
Asset<Material> Material::Translucent() { return WorldState<SharedMaterials>().translucent; }
Asset<Material> Material::Additive() { return WorldState<SharedMaterials>().additive; }

void MaterialProperties::SetFloat(std::string_view name, float value) {
  if (name == kDamageBlend) damageBlend = value;
  if (name == kTreadSpeed) treadSpeed = value;
}

float MaterialProperties::GetFloat(std::string_view name) const {
  if (name == kDamageBlend) return damageBlend;
  return name == kTreadSpeed ? treadSpeed : 0;
}

}  // namespace Engine
