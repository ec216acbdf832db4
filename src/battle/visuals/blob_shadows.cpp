/*
 * Keeps a list of enemies with their shadow offset and size, and turns it into one flat quad per
 * enemy at each Draw. The transforms are rebuilt from the enemies' current positions, while the
 * offset and size stay as they were when the enemy was added.
 */
#include "battle/visuals/blob_shadows.h"

#include "battle/enemies/enemy.h"
#include "engine/render/renderer.h"

namespace {

Mesh ShadowQuad() {
  Mesh quad{.indices = {0, 2, 1, 1, 2, 3}};
  for (const Vec2& uv : {Vec2(0, 0), Vec2(1, 0), Vec2(0, 1), Vec2(1, 1)}) {
    // The quad has sides of 1 and is centred on its origin, so the scale in Draw is the shadow's
    // width.
    quad.vertices.push_back({.position = {uv.x - 0.5f, 0, uv.y - 0.5f}, .normal = kUp, .uv = uv});
  }
  quad.RecalculateBounds();
  return quad;
}

}  // namespace

BlobShadows::BlobShadows(const Material& material, float floorHeight)
    : shadowMaterial_(MakeAsset(material)), quadMesh_(MakeAsset(ShadowQuad())), drawHeight_(floorHeight) {}

void BlobShadows::AddShadowedObject(Enemy& enemy) {
  shadowedObjects_.push_back({enemy, enemy.ShadowOffset(), enemy.ShadowSize()});
}

void BlobShadows::RemoveShadowedObject(const Enemy& enemy) {
  const auto found = std::ranges::find_if(
      shadowedObjects_, [&](const Shadowed& shadowed) { return shadowed.enemy.get() == &enemy; });
  if (found != shadowedObjects_.end()) shadowedObjects_.erase(found);
}

void BlobShadows::Draw() {
  instanceData_.clear();
  for (const auto& [enemy, offset, size] : shadowedObjects_) {
    if (!enemy) continue;
    const Vec3 at = enemy->position() + offset;
    // The enemy's own height is ignored, which keeps the shadow of a flying one on the floor.
    instanceData_.push_back(ComposeMatrix({at.x, drawHeight_, at.z}, {}, {size, 1, size}));
  }

  if (!Graphics::SupportsInstancing()) {
    for (const Mat4& shadow : instanceData_) Graphics::DrawMesh(quadMesh_, shadowMaterial_, shadow);
  } else if (!instanceData_.empty()) {
    Graphics::DrawMeshInstanced(quadMesh_, shadowMaterial_, instanceData_);
  }
  // Fewer transforms than entries means that some enemies are gone. They are erased here because
  // the loop above must not change the list it walks.
  if (instanceData_.size() < shadowedObjects_.size()) RemoveDestroyedObjects();
}

void BlobShadows::RemoveDestroyedObjects() {
  Log::Info("RemoveDestroyedObjects");
  std::erase_if(shadowedObjects_, [](const Shadowed& shadowed) { return !shadowed.enemy; });
}
